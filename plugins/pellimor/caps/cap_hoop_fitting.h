// Fitting a cap hoop's plan polyline to the members it runs into: a closed ring is opened
// where the column or a beam holds it and its two ends are anchored la into the member (or
// stopped 50 short of the member's far face with a bent leg); an open piece laps on past its
// last corner. A fitting that leaves nothing answers false and the hoop is dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

struct CapHoopObstacles {
    const std::vector<sys::PolyVertex>* column = nullptr;
    // The beams that take part, in beam order.
    std::vector<const std::vector<sys::PolyVertex>*> beams;
    double la = 0;
};

// The ring (its first vertex repeated at its end) opened at the obstacles: a first or last
// piece that an obstacle holds whole, or whose two crossing probes coincide or both lie in the
// column, is cut away; an end inside a member is anchored there (a beam's end that passes
// straight on into the column is anchored in the column) and loses its hook code. False when
// one vertex or none is left.
bool FitHoopRing(std::vector<sys::PolyVertex>& points, const CapHoopObstacles& obstacles,
                 std::int8_t& startHook, std::int8_t& endHook);

// An open piece (laid only where no vertex lies in the column or a beam, so its ends anchor
// nowhere) that laps by lap past its last corner (no vertex for a lap of 1 mm or less). A
// three-point piece loses a last leg, then a first leg, shorter than √10 mm. False with fewer
// than two points left.
bool FitOpenHoopPiece(std::vector<sys::PolyVertex>& points, const sys::Point2d& lap);

} // namespace pellimor

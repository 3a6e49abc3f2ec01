// CapRebarContext: what one generation of a cap's bars works from, gathered once per call
// from the column, the cap's parameters and the beams that meet the cap. Plan points in the
// floor's plan, levels in whole millimetres above the floor's bottom.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/solid/solid2.h"

namespace pellimor {

struct CapRebarContext {
    sys::Point2d centre;
    std::vector<sys::PolyVertex> columnOutline;
    // Variable slopes and slopes with a drop panel: the outline at the top of the lower slope.
    std::vector<sys::PolyVertex> middleOutline;
    // The cut outline for a cut cap.
    std::vector<sys::PolyVertex> outerOutline;
    int seismicGrade = 0;
    int concreteGrade = 0;
    std::int32_t slabThickness = 100;
    std::int32_t bottomCover = 50;
    std::int32_t topCover = 50;
    std::int32_t edgeCover = 50;
    // The slab's underside over the cap.
    std::int32_t capTop = 0;
    std::vector<std::vector<sys::PolyVertex>> beamOutlines;
    // {top, bottom} of each beam span, index for index with beamOutlines.
    std::vector<std::pair<std::int32_t, std::int32_t>> beamLevels;
    // The cut cap's solid; empty for an uncut cap.
    sys::Solid2 capSolid;
    bool cut = false;

    // The anchorage length Lae of a bar of the grade and diameter (whole millimetres).
    double La(int grade, int diameter) const;
};

} // namespace pellimor

// The plan pieces of a drop panel's (or cage's) horizontal hoops before they are anchored:
// the outer outline moved 40 mm in along its mitres, then laid out as one ring opened at the
// vertex that the column or a beam blocks, as corner pieces of three vertices, or as straight
// pieces, each with the direction in which it laps on past its last corner.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

struct CapHoopPiece {
    std::vector<sys::PolyVertex> points;
    sys::Point2d lap; // (0, 0) for a ring
};

enum class CapHoopLayout { kNone, kRing, kCorners, kStraight };

struct CapPanelHoops {
    CapHoopLayout layout = CapHoopLayout::kNone;
    // The last inset vertex inside the column, else the first inside a beam, else -1.
    int blocked = -1;
    std::vector<CapHoopPiece> pieces;
};

// The inset ring: every vertex moved in by (edgeCover - 10) along the mitre of its edges.
std::vector<sys::Point2d> InsetHoopRing(const std::vector<sys::PolyVertex>& outer, int edgeCover);

// Where a hoop ring opens: the last of the points inside the column, else the first inside a
// beam (in beam order), else -1. Inside counts by the outlines' arcs, their boundaries
// included. The panel's hoops and the slope's rings open alike.
int HoopRingBlockedVertex(const std::vector<sys::Point2d>& points, const std::vector<sys::PolyVertex>& column,
                          const std::vector<std::vector<sys::PolyVertex>>& beams);

// setting is the project's "柱帽水平筋" (0 corner pieces, 1 straight pieces, 2 corner pieces
// without laps, hooked at both ends). A blocked vertex or a cage gives one ring closed on its
// first vertex; a three-vertex outline always takes straight pieces; a setting outside 0 to 2
// on another outline gives nothing.
CapPanelHoops LayOutPanelHoops(const std::vector<sys::PolyVertex>& outer,
                               const std::vector<sys::PolyVertex>& column,
                               const std::vector<std::vector<sys::PolyVertex>>& beams, int setting,
                               bool cage, int edgeCover);

} // namespace pellimor

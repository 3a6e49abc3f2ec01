// The plan turn of a top face and the top faces' outer edges, where a member's sides stand
// under roofs: shared by the column-wall and the secondary wall.
#pragma once

#include <vector>

#include "plugins/durvane/wall/column_wall_top.h"

namespace durvane {

struct TopEdge {
    sys::Point3d a, b;
};

// True when the face turns counter-clockwise seen from above.
bool IsCounterClockwisePlan(const ColumnWallFace& face);
// The edges of the top faces that no other top face shares (end points within √10 mm).
std::vector<TopEdge> TopBoundaryEdges(const std::vector<ColumnWallFace>& faces);

} // namespace durvane

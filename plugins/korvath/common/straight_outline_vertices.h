// AppendStraightOutline: how the members whose plan outlines are straight-edged answer the
// outlines query (4): each outline appended to the caller's lists as vertices of bulge 0; and
// VertexPoints, the way back, by which the roof reads such outlines.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace korvath {

// The lists already held are kept: a caller gathers several members' outlines into one.
void AppendStraightOutline(const std::vector<sys::Point2d>& outline,
                           std::vector<std::vector<sys::PolyVertex>>* lists);

// The vertices' points in order, their bulges dropped.
std::vector<sys::Point2d> VertexPoints(const std::vector<sys::PolyVertex>& polyline);

} // namespace korvath

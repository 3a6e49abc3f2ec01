// Where a segment first meets an outline in the plan, taking the edges in vertex order (not the
// nearest crossing): the crossing point and the ends of the edge it lies on.
#pragma once

#include <optional>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

std::optional<sys::Point2d> FirstEdgeCrossing(const sys::Point2d& a, const sys::Point2d& b,
                                              const std::vector<sys::PolyVertex>& outline,
                                              sys::Point2d* edgeStart = nullptr, sys::Point2d* edgeEnd = nullptr);

} // namespace pellimor

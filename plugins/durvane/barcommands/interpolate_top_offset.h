// The top offset of a wall at a plan point of one of its segments, from the top offsets of the
// segment's two path vertices: linear along a straight segment, by angle along an arc.
#pragma once

#include "plugins/durvane/wall/wall_records.h"
#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

// 0 for a segment shorter than 0.01 (or an arc of smaller sweep); a point beyond the segment
// extrapolates.
double InterpolateTopOffset(const WallPathVertex& a, const WallPathVertex& b, const sys::Point2d& p);

} // namespace durvane

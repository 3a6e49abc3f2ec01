// Conversions between plan points in millimetres and polyclipping's integer paths: the
// coordinates are scaled by 1000 (a micrometre grid), so that the 0.1 mm boundary tolerance
// of the point tests and the unions and intersections of outlines keep their precision.
#pragma once

#include <vector>

#include <polyclipping/clipper.hpp>

#include "tolvek/sys/geometry/point2d.h"

namespace zelmont {

inline constexpr double kClipperScale = 1000.0;

ClipperLib::IntPoint ToClipper(const sys::Point2d& p);
sys::Point2d FromClipper(const ClipperLib::IntPoint& p);
ClipperLib::Path ToClipperPath(const std::vector<sys::Point2d>& points);
std::vector<sys::Point2d> FromClipperPath(const ClipperLib::Path& path);

} // namespace zelmont

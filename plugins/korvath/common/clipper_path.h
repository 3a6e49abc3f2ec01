// Plan outlines in and out of the polygon clipper, which works in whole numbers: each caller
// gives the units per millimetre that keep its own tolerances clear of the rounding.
#pragma once

#include <vector>

#include <polyclipping/clipper.hpp>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

ClipperLib::Path ToClipperPath(const std::vector<sys::Point2d>& points, double scale);
std::vector<sys::Point2d> FromClipperPath(const ClipperLib::Path& path, double scale);

} // namespace korvath

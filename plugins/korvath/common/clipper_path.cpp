/*
 * Scales coordinates and rounds them to the clipper's integers, and divides by the scale on the
 * way back. With a scale of 1000, 12.3456 becomes 12346 and returns as 12.346, so both directions
 * need the same scale.
 */
#include "plugins/korvath/common/clipper_path.h"

#include <cmath>

namespace korvath {

ClipperLib::Path ToClipperPath(const std::vector<sys::Point2d>& points, double scale) {
    ClipperLib::Path path;
    for (const sys::Point2d& p : points)
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * scale)),
                          static_cast<ClipperLib::cInt>(std::llround(p.y * scale)));
    return path;
}

std::vector<sys::Point2d> FromClipperPath(const ClipperLib::Path& path, double scale) {
    std::vector<sys::Point2d> points;
    for (const ClipperLib::IntPoint& p : path)
        points.emplace_back(static_cast<double>(p.X) / scale, static_cast<double>(p.Y) / scale);
    return points;
}

} // namespace korvath

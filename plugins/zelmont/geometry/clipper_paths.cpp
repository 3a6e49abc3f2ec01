/*
 * Converts points and paths between drawing coordinates and Clipper's integers, multiplying by
 * kClipperScale on the way in and dividing by it on the way out.
 */
#include "plugins/zelmont/geometry/clipper_paths.h"

#include <cmath>

namespace zelmont {

// Rounds to the nearest integer, halves away from zero, so positive and negative coordinates are
// treated alike; plain truncation would pull points towards the origin.
ClipperLib::IntPoint ToClipper(const sys::Point2d& p) {
    return {static_cast<ClipperLib::cInt>(std::llround(p.x * kClipperScale)),
            static_cast<ClipperLib::cInt>(std::llround(p.y * kClipperScale))};
}

sys::Point2d FromClipper(const ClipperLib::IntPoint& p) {
    return {static_cast<double>(p.X) / kClipperScale, static_cast<double>(p.Y) / kClipperScale};
}

ClipperLib::Path ToClipperPath(const std::vector<sys::Point2d>& points) {
    ClipperLib::Path path;
    path.reserve(points.size());
    for (const sys::Point2d& p : points)
        path.push_back(ToClipper(p));
    return path;
}

std::vector<sys::Point2d> FromClipperPath(const ClipperLib::Path& path) {
    std::vector<sys::Point2d> points;
    points.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path)
        points.push_back(FromClipper(p));
    return points;
}

} // namespace zelmont

#include "plugins/zelmont/beam/clipper_paths.h"

#include <algorithm>
#include <cmath>

namespace zelmont {

namespace {

// Coordinates of a model file or an imported drawing may be anything: beyond a thousand
// kilometres (or not a number) they stay inside the range polyclipping accepts, which
// would otherwise throw from the middle of a drawing.
ClipperLib::cInt Scaled(double millimetres) {
    constexpr double kLimit = 1e12;
    if (std::isnan(millimetres)) return 0;
    return static_cast<ClipperLib::cInt>(
        std::llround(std::clamp(millimetres, -kLimit, kLimit) * kClipperScale));
}

} // namespace

ClipperLib::IntPoint ToClipper(const sys::Point2d& p) {
    return {Scaled(p.x), Scaled(p.y)};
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

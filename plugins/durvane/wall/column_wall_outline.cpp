/*
 * Turns the points drawn into an outline, expanding two corners into four vertices first so that
 * they pass the same count and orientation checks as a drawn polygon.
 */
#include "plugins/durvane/wall/column_wall_outline.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/plugin/bulge_polygon_area.h"

namespace durvane {

namespace {

// A unit component below this: the two corner points lie on one horizontal or vertical line.
constexpr double kAxisTolerance = 0.001;

} // namespace

std::vector<sys::PolyVertex> ColumnWallOutline(std::vector<sys::PolyVertex> points) {
    if (points.size() == 2) {
        const sys::Point2d a = points[0].point, b = points[1].point;
        const sys::Point2d u = a.Subtract(b).Normalized();
        // The test is on the direction, not the distance: corners 10000 apart in x and 5 in y give
        // about 0.0005 and are refused, while 20 in y gives 0.002 and passes.
        if (std::fabs(u.x) < kAxisTolerance || std::fabs(u.y) < kAxisTolerance) return {};
        const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
        const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
        points = {sys::PolyVertex(x0, y0), sys::PolyVertex(x1, y0), sys::PolyVertex(x1, y1), sys::PolyVertex(x0, y1)};
    }
    if (points.size() < 3) return {};
    if (sys::BulgePolygonArea(points.data(), static_cast<int>(points.size())) < 0.0)
        std::reverse(points.begin(), points.end());
    return points;
}

} // namespace durvane

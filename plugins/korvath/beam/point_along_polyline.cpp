/*
 * Walks the segments, using up the distance until one is longer than what remains.
 */
#include "plugins/korvath/beam/point_along_polyline.h"

#include <cmath>

namespace korvath {

bool PointAlongPolyline(const std::vector<sys::Point2d>& points, int distance, sys::Point2d& point,
                        sys::Point2d& direction)
{
    double d = distance;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const sys::Point2d step = points[k].Subtract(points[k - 1]);
        const double length = step.Length();
        if (!std::isfinite(length)) return false;
        const sys::Point2d u = step.Normalized();
        if (length > d) {
            point = points[k - 1].Add(u.Multiply(d));
            direction = u;
            return true;
        }
        // The remainder is cut to whole millimetres at each vertex: 1500 along a first segment of
        // 1000.6 leaves 499, not 499.4.
        d = std::trunc(d - length);
    }
    return false;
}

} // namespace korvath

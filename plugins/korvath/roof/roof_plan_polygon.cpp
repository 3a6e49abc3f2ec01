/*
 * Measures the distance from a plan point to a segment, and builds on it a polygon test that asks
 * for plain containment first and walks the closed boundary when that fails.
 */
#include "plugins/korvath/roof/roof_plan_polygon.h"

#include <algorithm>

#include "tolvek/sys/geometry/polygon.h"

namespace korvath {

double DistanceToSegment(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d d = b.Subtract(a);
    const double l2 = d.Dot(d);
    // A segment of no length takes t = 0, which gives the distance to a.
    double t = l2 > 0.0 ? p.Subtract(a).Dot(d) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return p.Subtract(a.Add(d.Multiply(t))).Length();
}

bool InsideOrOnPolygon(const std::vector<sys::Point2d>& polygon, const sys::Point2d& p, double band) {
    if (polygon.size() < 3) return false;
    if (sys::PointInPolygon2d(polygon, p) != 0) return true;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const sys::Point2d& a = polygon[i == 0 ? polygon.size() - 1 : i - 1];
        if (DistanceToSegment(p, a, polygon[i]) <= band) return true;
    }
    return false;
}

} // namespace korvath

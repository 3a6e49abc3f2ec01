/*
 * Sums the fan triangles' centroids times their doubled signed areas and divides by the summed
 * weights; the factor 2 cancels, and the signs let concave outlines and either winding come out
 * right.
 */
#include "tolvek/sys/plugin/polygon_centroid.h"

namespace sys {

Point2d PolygonCentroid(Point2d& out, const std::vector<Point2d>& points) {
    out = points.empty() ? Point2d() : points.front();
    if (points.size() < 3) return out;
    const Point2d& q0 = points[0];
    double w = 0, cx = 0, cy = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Point2d& a = points[i];
        const Point2d& b = points[i + 1];
        const double weight = a.Subtract(q0).Cross(b.Subtract(q0));
        w += weight;
        cx += weight * (a.x + b.x + q0.x) / 3;
        cy += weight * (a.y + b.y + q0.y) / 3;
    }
    if (w != 0) out = Point2d(cx / w, cy / w);
    return out;
}

} // namespace sys

// PointInPolygon2d and PolygonArea.
#include "tolvek/sys/geometry/polygon.h"

namespace sys {

// The crossing rule of Hormann and Agathos: one pass over the edges, exact comparisons,
// with the on-boundary cases caught on the way.
int PointInPolygon2d(const std::vector<Point2d>& polygon, const Point2d& p) {
    const std::size_t n = polygon.size();
    if (n < 3) return 0;
    int inside = 0;
    Point2d prev = polygon[n - 1];
    for (std::size_t i = 0; i < n; prev = polygon[i], ++i) {
        const Point2d& cur = polygon[i];
        if (cur.y == p.y) {
            if (cur.x == p.x) return -1;
            if (prev.y == p.y && (cur.x > p.x) == (prev.x < p.x)) return -1;
        }
        if ((prev.y < p.y) != (cur.y < p.y)) {
            if (prev.x >= p.x && cur.x > p.x) {
                inside = 1 - inside;
            } else if (prev.x >= p.x || cur.x > p.x) {
                const double d = (prev.x - p.x) * (cur.y - p.y) - (cur.x - p.x) * (prev.y - p.y);
                if (d == 0.0) return -1;
                if ((d > 0.0) == (cur.y > prev.y)) inside = 1 - inside;
            }
        }
    }
    return inside;
}

double PolygonArea(const Point2d* points, int count) {
    if (points == nullptr || count < 3) return 0.0;
    // Summing relative to the lower-left corner keeps far-off outlines precise.
    Point2d o = points[0];
    for (int i = 1; i < count; ++i) {
        if (points[i].x < o.x) o.x = points[i].x;
        if (points[i].y < o.y) o.y = points[i].y;
    }
    double sum = 0.0;
    Point2d prev = points[count - 1].Subtract(o);
    for (int i = 0; i < count; ++i) {
        const Point2d cur = points[i].Subtract(o);
        sum += (prev.x + cur.x) * (prev.y - cur.y) * 0.5;
        prev = cur;
    }
    return -sum;
}

} // namespace sys

/*
 * Answers where a point lies relative to an outline and whether two segments touch. PointInOutline
 * respects arcs through the bulge polygon test, while the LocatePoint functions share the template
 * Locate, which sees straight edges only and differs between callers just in how a vertex is
 * fetched and in the tolerance. The two families number their answers differently: inside is 1 in
 * the first and 2 in the second.
 */
#include "plugins/durvane/common/outline_tests.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/plugin/bulge_polygon.h"

namespace durvane {

namespace {

// Positive when b lies left of the line from o to a, negative when right, 0 when on it.
double Cross(const sys::Point2d& o, const sys::Point2d& a, const sys::Point2d& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A zero is on neither side, which lets a segment that merely touches the other count as meeting
// it.
bool StrictlyOneSide(double a, double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

double AsFloat(double v) {
    return static_cast<double>(static_cast<float>(v));
}

// The walk over the edges (j, i), j the vertex before i (the last one for vertex 0).
template <typename Coordinates>
int Locate(const sys::Point2d& p, std::size_t n, Coordinates at, double t) {
    if (n == 0) return 0;
    bool odd = false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = i == 0 ? n - 1 : i - 1;
        const sys::Point2d vi = at(i);
        const sys::Point2d vj = at(j);
        const double xi = AsFloat(vi.x), yi = AsFloat(vi.y);
        const double xj = AsFloat(vj.x), yj = AsFloat(vj.y);
        if (std::fabs(xi - p.x) < t && std::fabs(yi - p.y) < t) return 1;
        const double dy = std::fabs(yi - yj);
        if (dy > t) {
            // One end must be strictly below the row and the other on or above it, so a vertex on
            // the row is not counted twice. With p.y 5, the edge from y 0 to 5 spans and the next,
            // from 5 to 10, does not.
            const bool spans = (yi < p.y && yj >= p.y) || (yj < p.y && yi >= p.y);
            if (!spans) continue;
            // The division is sound because dy > t holds here, for a t that is not negative.
            const double x = AsFloat(xi + (p.y - yi) * (xj - xi) / (yj - yi));
            if (std::fabs(x - p.x) < t) return 1;
            if (x > p.x) odd = !odd;
        } else if (dy < t && std::fabs(yi - p.y) < t) {
            // A nearly level edge on the point's row has no usable crossing, so the x range
            // decides; the right end may fall short of the point by less than t.
            if ((xi < p.x && xj > p.x - t) || (xi > p.x - t && xj < p.x)) return 1;
        }
    }
    return odd ? 2 : 0;
}

} // namespace

bool SegmentsIntersect(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                       const sys::Point2d& p4) {
    // The box test also settles collinear segments: for (0,0)-(1,0) and (2,0)-(3,0) all cross
    // products are 0, and only the boxes tell them apart.
    if (std::max(p1.x, p2.x) < std::min(p3.x, p4.x) || std::max(p3.x, p4.x) < std::min(p1.x, p2.x) ||
        std::max(p1.y, p2.y) < std::min(p3.y, p4.y) || std::max(p3.y, p4.y) < std::min(p1.y, p2.y))
        return false;
    if (StrictlyOneSide(Cross(p1, p2, p3), Cross(p1, p2, p4))) return false;
    if (StrictlyOneSide(Cross(p3, p4, p1), Cross(p3, p4, p2))) return false;
    return true;
}

int PointInOutline(const sys::PolyVertex* vertices, int count, const sys::Point2d& point) {
    if (vertices == nullptr || count <= 0) return 0;
    return sys::PointInBulgePolygon(vertices, count, point);
}

int PointInOutline(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& point) {
    return PointInOutline(outline.data(), static_cast<int>(outline.size()), point);
}

int LocatePointInPolygonWithin(const sys::Point2d& point, const std::vector<sys::PolyVertex>& outline, double t) {
    return Locate(point, outline.size(), [&](std::size_t i) { return outline[i].point; }, t);
}

int LocatePointInPolygon(const sys::Point2d& point, const std::vector<sys::PolyVertex>& outline) {
    return LocatePointInPolygonWithin(point, outline, 0.1);
}

int LocatePointInPointPolygon(const sys::Point2d& point, const std::vector<sys::Point2d>& polygon) {
    return Locate(point, polygon.size(), [&](std::size_t i) { return polygon[i]; }, 0.1);
}

} // namespace durvane

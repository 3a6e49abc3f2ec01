/*
 * Answers questions about polygons given as vertex lists and builds a few simple ones. Point
 * location on straight edges, orientation, the side of a polyline and the convex hull are worked
 * out here from cross products and ray crossings, while queries that respect bulges are passed on
 * to the sys routines once an empty outline is ruled out. The functions share no state; results go
 * back by value or into buffers that the caller owns.
 */
#include "plugins/pellimor/geometry/polygon_shapes.h"

#include <cmath>

#include "plugins/pellimor/geometry/segment_measures.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace pellimor {

namespace {

constexpr double kPi = 3.141592653589793;

// Even-odd test: a ray runs from p towards larger x, and each edge it crosses flips `inside`. The
// boundary tests return at once, so the parity only matters for points clear of the edges. The
// index j trails i by one and starts at the last vertex, which closes the polygon without a
// repeated first point.
int Locate(const sys::Point2d& p, const std::vector<sys::Point2d>& raw) {
    if (raw.empty()) return 0;
    std::vector<sys::Point2d> v;
    v.reserve(raw.size());
    for (const sys::Point2d& q : raw)
        v.emplace_back(static_cast<float>(q.x), static_cast<float>(q.y));
    bool inside = false;
    std::size_t j = v.size() - 1;
    for (std::size_t i = 0; i < v.size(); j = i++) {
        const sys::Point2d& a = v[i];
        const sys::Point2d& b = v[j];
        if ((std::fabs(p.x - a.x) < 0.1 && std::fabs(p.y - a.y) < 0.1) ||
            (std::fabs(p.x - b.x) < 0.1 && std::fabs(p.y - b.y) < 0.1))
            return 1;
        // The y range is open at its lower end and closed at its upper one, so a ray passing
        // exactly through a vertex between two rising edges counts one crossing, not two.
        if (std::fabs(a.y - b.y) > 0.1 && ((a.y < p.y && p.y <= b.y) || (b.y < p.y && p.y <= a.y))) {
            const double x = static_cast<float>(a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y));
            if (std::fabs(x - p.x) < 0.1) return 1;
            if (x > p.x) inside = !inside;
        } else if (std::fabs(a.y - b.y) < 0.1 && std::fabs(a.y - p.y) < 0.1 &&
                   ((a.x < p.x && p.x < b.x + 0.1) || (b.x < p.x && p.x < a.x + 0.1))) {
            return 1;
        }
    }
    return inside ? 2 : 0;
}

} // namespace

// Arcs are replaced by their chords here, so a point between a chord and its outward arc is
// reported as outside; PointInOutline takes the bulges into account.
int LocatePointInPolygon(const sys::Point2d& p, const std::vector<sys::PolyVertex>& vertices) {
    std::vector<sys::Point2d> points;
    points.reserve(vertices.size());
    for (const sys::PolyVertex& v : vertices)
        points.push_back(v.point);
    return Locate(p, points);
}

int LocatePointInPolygon(const sys::Point2d& p, const std::vector<sys::Point2d>& points) {
    return Locate(p, points);
}

int PointInOutline(const sys::PolyVertex* vertices, int count, const sys::Point2d& p) {
    if (count <= 0) return 0;
    return sys::PointInBulgePolygon(vertices, count, p);
}

bool OutlinesOverlap(const sys::PolyVertex* a, int countA, const sys::PolyVertex* b, int countB) {
    if (countA <= 0 || countB <= 0) return false;
    return sys::BulgePolygonsOverlap(a, countA, b, countB);
}

bool EdgeTouchesOutline(const sys::PolyVertex* vertices, int count, const sys::Point2d& start,
                        const sys::Point2d& end, double bulge) {
    if (count <= 0) return false;
    return sys::EdgeTouchesBulgePolygon(vertices, count, start, end, bulge);
}

bool IsCounterClockwise(const std::vector<sys::Point2d>& points) {
    if (points.size() <= 2) return true;
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const sys::Point2d& a = points[i];
        const sys::Point2d& b = points[(i + 1) % points.size()];
        // Adds up to twice the signed area: the unit square (0,0), (1,0), (1,1), (0,1) gives 2. A
        // sum of exactly 0, as for points on one line, returns false.
        sum += a.x * b.y - a.y * b.x;
    }
    return sum > 0;
}

bool PointLeftOfPolyline(const std::vector<sys::PolyVertex>& points, const sys::Point2d& p) {
    if (points.empty()) return false;
    std::size_t nearest = 0;
    double best = p.Subtract(points[0].point).LengthSquared();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double d = p.Subtract(points[i].point).LengthSquared();
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    const sys::Point2d& v = points[nearest].point;
    const sys::Point2d w = p.Subtract(v);
    sys::Point2d in;
    sys::Point2d out;
    if (nearest > 0) in = v.Subtract(points[nearest - 1].point);
    if (nearest + 1 < points.size()) out = points[nearest + 1].point.Subtract(v);
    // An end vertex has just one edge, so that edge stands in for the absent one. Its cross
    // product with itself is 0, which sends the ends to the second, more lenient test below.
    if (nearest == 0) in = out;
    if (nearest + 1 == points.size()) out = in;
    // Cross products are taken in whole units, truncated toward zero.
    const auto cross = [](const sys::Point2d& a, const sys::Point2d& b) { return std::trunc(a.Cross(b)); };
    // At a left turn the left side is the narrow wedge, so p must be left of both edges. At a
    // right turn or straight on it is the wide one, and p fails only when right of both; a point
    // on the line therefore counts as left there.
    if (cross(in, out) >= 1) return cross(in, w) >= 1 && cross(out, w) >= 1;
    return !(cross(in, w) < 0 && cross(out, w) < 0);
}

// Melkman's method: a deque holds the hull so far, with the newest hull point at both ends, and
// each later point pops what it makes concave at either end. It relies on the polyline not
// crossing itself.
int ConvexHullOfPolyline(const sys::Point2d* p, int n, sys::PolyVertex* out) {
    if (p == nullptr || out == nullptr || n < 3) return -1;
    int j = 0;
    while (j <= n - 3 && std::fabs(Cross2d(p[j], p[j + 1], p[j + 2])) < 0.01f)
        ++j;
    if (j > n - 3) return -1;
    // Starting near the middle leaves room both ways, as each later point adds at most one entry
    // per end.
    std::vector<sys::Point2d> deque(static_cast<std::size_t>(2 * n + 1));
    int bot = n - 2;
    int top = bot + 3;
    deque[static_cast<std::size_t>(bot)] = deque[static_cast<std::size_t>(top)] = p[j + 2];
    if (Cross2d(p[j], p[j + 1], p[j + 2]) > 0) {
        // The skipped leading points lie on one line, so p[0] and p[j + 1] are its extremes and
        // p[0] replaces p[j] in the first triangle. The sign of the turn picks the order, so that
        // the deque runs the same way round in both cases.
        deque[static_cast<std::size_t>(bot + 1)] = p[0];
        deque[static_cast<std::size_t>(bot + 2)] = p[j + 1];
    } else {
        deque[static_cast<std::size_t>(bot + 1)] = p[j + 1];
        deque[static_cast<std::size_t>(bot + 2)] = p[0];
    }
    const auto at = [&](int i) -> sys::Point2d& { return deque[static_cast<std::size_t>(i)]; };
    for (int k = j + 3; k < n; ++k) {
        if (Cross2d(at(bot), at(bot + 1), p[k]) > 0.01f && Cross2d(at(top - 1), at(top), p[k]) > 0.01f)
            continue;
        while (top - bot > 1 && Cross2d(at(bot), at(bot + 1), p[k]) <= 0.01f)
            ++bot;
        if (bot == 0) return -1;
        at(--bot) = p[k];
        while (top - bot > 1 && Cross2d(at(top - 1), at(top), p[k]) <= 0.01f)
            --top;
        if (top + 1 >= 2 * n + 1) return -1;
        at(++top) = p[k];
    }
    // The first and last entries are the same point, so one more vertex is written than is
    // returned: the square (0,0), (10,0), (10,10), (0,10) writes five, from (0,10) back to it, and
    // returns 4.
    for (int i = bot; i <= top; ++i)
        out[i - bot] = sys::PolyVertex(at(i), 0.0f);
    return top - bot;
}

void RectangleFromCorners(const sys::Point2d& a, const sys::Point2d& b, sys::PolyVertex out[5]) {
    out[0] = sys::PolyVertex(a);
    out[2] = sys::PolyVertex(b);
    // The sign tells which diagonal a and b span. For a (0,0) and b (10,5) the product is 50 and
    // the next corner is (10,0); for a (0,5) and b (10,0) it is -50 and the next corner is (0,0).
    // Both run counter-clockwise.
    if ((b.x - a.x) * (b.y - a.y) <= 0) {
        out[1] = sys::PolyVertex(a.x, b.y);
        out[3] = sys::PolyVertex(b.x, a.y);
    } else {
        out[1] = sys::PolyVertex(b.x, a.y);
        out[3] = sys::PolyVertex(a.x, b.y);
    }
    out[4] = out[0];
}

std::unique_ptr<sys::Point3d[]> RegularPolygonPoints(const sys::Point2d& centre, double radius, int n) {
    if (n < 1) return nullptr;
    auto points = std::make_unique<sys::Point3d[]>(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        points[static_cast<std::size_t>(i)] =
            sys::Point3d(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0);
    }
    return points;
}

void FillRegularPolygon(std::vector<sys::Point2d>& out, const sys::Point2d& centre, double radius, int n) {
    out.clear();
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        out.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
}

} // namespace pellimor

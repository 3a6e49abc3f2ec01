/*
 * Works out circles, arc bulges and outline direction from plan coordinates alone, keeping no
 * state. ArcBulge needs the centre that CircleThrough3Points finds, so that call comes first and
 * must have returned true; ReversePolyVertices can turn round an outline that IsCounterClockwise
 * finds to run clockwise.
 */
#include "plugins/haldric/ramp/ramp_arcs.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/geometry/bulge_polyline.h"

namespace haldric {

namespace {

constexpr double kTwoPi = 6.283185307179586;

double Turn(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double AngleOf(const sys::Point2d& v) { return std::atan2(v.y, v.x); }

} // namespace

bool CircleThrough3Points(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c, sys::Point2d& centre) {
    const double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    // d is four times the signed area of the triangle a, b, c, so it nears zero as the points fall
    // into line; centre then keeps its old value.
    if (std::fabs(d) < 1e-9) return false;
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    const double x = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
    const double y = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    centre = sys::Point2d(x, y);
    return true;
}

double ArcBulge(const sys::Point2d& start, const sys::Point2d& middle, const sys::Point2d& end,
                const sys::Point2d& centre) {
    double a = AngleOf(start - centre);
    double b = AngleOf(end - centre);
    if (Turn(start, middle, end) > 0.0) {
        // atan2 jumps at half a turn: from 170 to −170 degrees the end is raised to 190, the sweep
        // is 20 degrees and the bulge tan(5°), about 0.087.
        if (b < a) b += kTwoPi;
        return std::tan((b - a) / 4);
    }
    if (a < b) a += kTwoPi;
    return -std::tan((a - b) / 4);
}

bool IsCounterClockwise(const std::vector<sys::PolyVertex>& outline) {
    std::vector<sys::Point2d> points;
    sys::TessellateBulgePolyline(outline.data(), static_cast<int>(outline.size()), true, points);
    double area = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const sys::Point2d& p = points[i];
        const sys::Point2d& q = points[(i + 1) % points.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return area > 0.0;
}

void ReversePolyVertices(std::vector<sys::PolyVertex>& outline) {
    const std::size_t n = outline.size();
    if (n < 2) return;
    std::vector<sys::PolyVertex> reversed(n);
    for (std::size_t i = 0; i < n; ++i) {
        reversed[i].point = outline[n - 1 - i].point;
        // The edge from new vertex i to i + 1 is the old edge from n − 2 − i to n − 1 − i.
        reversed[i].bulge = -outline[(2 * n - 2 - i) % n].bulge;
    }
    outline = std::move(reversed);
}

} // namespace haldric

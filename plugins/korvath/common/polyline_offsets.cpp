#include "plugins/korvath/common/polyline_offsets.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/plugin/miter_vector.h"

namespace korvath {

namespace {

// The unit side of a direction in plan, turned a quarter counter-clockwise, with z = 0.
sys::Point3d HorizontalSide(const sys::Point3d& f)
{
    const sys::Point2d side = sys::Point2d(-f.y, f.x).Normalized();
    return sys::Point3d(side.x, side.y, 0.0);
}

// Perpendicular to the segment within its vertical plane, downwards for a level segment.
sys::Point3d ProfileSide(const sys::Point3d& f) { return HorizontalSide(f).Cross(f).Normalized(); }

// The crossing of the lines (a, da) and (b, db), solved in the first coordinate plane where
// the directions are not parallel and taken on the first line; false when they are parallel
// in all three.
bool CrossLines3d(const sys::Point3d& a, const sys::Point3d& da, const sys::Point3d& b, const sys::Point3d& db,
                  sys::Point3d& out)
{
    const double av[3] = {a.x, a.y, a.z};
    const double dav[3] = {da.x, da.y, da.z};
    const double bv[3] = {b.x, b.y, b.z};
    const double dbv[3] = {db.x, db.y, db.z};
    static constexpr int kPlanes[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& plane : kPlanes) {
        const int i = plane[0];
        const int j = plane[1];
        const double det = dav[i] * dbv[j] - dav[j] * dbv[i];
        if (std::abs(det) <= 1e-10) continue;
        const double t = ((bv[i] - av[i]) * dbv[j] - (bv[j] - av[j]) * dbv[i]) / det;
        out = a.Add(da.Multiply(t));
        return true;
    }
    return false;
}

// Moves r[end] onto the vertical plane through the input's end point, along the offset end
// segment, when that segment is inclined.
void SquareEnd(std::vector<sys::Point3d>& r, std::size_t end, std::size_t next, const sys::Point3d& input)
{
    const sys::Point3d v = r[end].Subtract(r[next]).Normalized();
    if (std::abs(v.z) <= 3e-5) return;
    const sys::Point2d plan = sys::Point2d(v.x, v.y).Normalized();
    // A vertical end segment has no plan direction to square against.
    if (plan.x == 0.0 && plan.y == 0.0) return;
    const sys::Point3d normal(plan.x, plan.y, 0.0);
    const double along = normal.Dot(v);
    const double t = normal.Dot(input.Subtract(r[next])) / along;
    r[end] = r[next].Add(v.Multiply(t));
}

} // namespace

void OffsetPolyline(const std::vector<sys::Point2d>& points, double d, std::vector<sys::Point2d>& out)
{
    const std::size_t n = points.size();
    if (d == 0.0) {
        out.insert(out.end(), points.begin(), points.end());
        return;
    }
    if (n < 2) return;
    // Both ways below append n points. Only an empty list is sized: one that a caller fills
    // in several calls keeps its doubling.
    if (out.empty()) out.reserve(n);
    if (n == 2) {
        const sys::Point2d w = points[1].Subtract(points[0]).Normalized().Perpendicular().Multiply(d);
        out.push_back(points[0].Subtract(w));
        out.push_back(points[1].Subtract(w));
        return;
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const sys::Point2d& p = points[i - 1];
        const sys::Point2d& c = points[i];
        const sys::Point2d& nx = points[i + 1];
        const sys::Point2d s = p.Subtract(c).Normalized();
        const sys::Point2d q = nx.Subtract(c).Normalized();
        if (i == 1) out.push_back(p.Add(s.Perpendicular().Multiply(d)));
        out.push_back(c.Subtract(sys::MiterVector(s, q).Multiply(d)));
        if (i == n - 2) out.push_back(nx.Subtract(q.Perpendicular().Multiply(d)));
    }
}

void OffsetProfile3d(const std::vector<sys::Point3d>& points, double d, std::vector<sys::Point3d>& out)
{
    const std::size_t n = points.size();
    if (d == 0.0) {
        out.insert(out.end(), points.begin(), points.end());
        return;
    }
    if (n < 2) return;
    std::vector<sys::Point3d> r;
    r.reserve(n);
    if (n == 2) {
        const sys::Point3d o = ProfileSide(points[1].Subtract(points[0]).Normalized()).Multiply(d);
        r.push_back(points[0].Add(o));
        r.push_back(points[1].Add(o));
    } else {
        for (std::size_t i = 1; i + 1 < n; ++i) {
            const sys::Point3d& p = points[i - 1];
            const sys::Point3d& c = points[i];
            const sys::Point3d& nx = points[i + 1];
            const sys::Point3d f1 = c.Subtract(p).Normalized();
            const sys::Point3d f2 = nx.Subtract(c).Normalized();
            const sys::Point3d o1 = ProfileSide(f1).Multiply(d);
            const sys::Point3d o2 = ProfileSide(f2).Multiply(d);
            if (i == 1) r.push_back(p.Add(o1));
            const double zSum = p.Subtract(c).Normalized().z + f2.z;
            sys::Point3d joint;
            if (std::abs(zSum) < 1e-4 || !CrossLines3d(p.Add(o1), f1, nx.Add(o2), f2.Negated(), joint)) {
                joint = c.Add(o1);
            }
            r.push_back(joint);
            if (i == n - 2) r.push_back(nx.Add(o2));
        }
    }
    SquareEnd(r, 0, 1, points.front());
    SquareEnd(r, r.size() - 1, r.size() - 2, points.back());
    out.insert(out.end(), r.begin(), r.end());
}

} // namespace korvath

namespace korvath {

void OffsetClosedPolyline(const std::vector<sys::Point2d>& points, double d, std::vector<sys::Point2d>& out)
{
    if (d == 0.0) {
        out.insert(out.end(), points.begin(), points.end());
        return;
    }
    const std::size_t n = points.size();
    if (n < 2) return;
    if (n == 2) {
        const sys::Point2d w = points[1].Subtract(points[0]).Normalized().Perpendicular().Multiply(d);
        out.push_back(points[0].Add(w));
        out.push_back(points[1].Add(w));
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& c = points[i];
        const sys::Point2d& p = points[(i + n - 1) % n];
        const sys::Point2d& nx = points[(i + 1) % n];
        const sys::Point2d q = c.Subtract(p).Normalized();
        const sys::Point2d r = c.Subtract(nx).Normalized();
        out.push_back(c.Subtract(sys::MiterVector(q, r).Multiply(d)));
    }
}

void OrientPolygon(std::vector<sys::Point2d>& points, bool rotate)
{
    const std::size_t n = points.size();
    if (n < 3) return;
    std::size_t low = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (points[i].x < points[low].x || (points[i].x == points[low].x && points[i].y < points[low].y)) low = i;
    const sys::Point2d a = points[(low + 1) % n].Subtract(points[low]);
    const sys::Point2d b = points[(low + n - 1) % n].Subtract(points[low]);
    if (a.Cross(b) < 0) std::reverse(points.begin(), points.end());
    if (!rotate) return;
    std::size_t first = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (points[i].x + points[i].y < points[first].x + points[first].y) first = i;
    std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(first), points.end());
}

} // namespace korvath

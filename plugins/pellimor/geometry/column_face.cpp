/*
 * Finds where a segment pierces a flat face that may have holes. The signed distances of the
 * segment's ends from the plane give the crossing, which is then flattened along one axis together
 * with the polygons and tested in 2D.
 */
#include "plugins/pellimor/geometry/column_face.h"

#include <cmath>

#include "plugins/pellimor/geometry/polygon_shapes.h"

namespace pellimor {

namespace {

constexpr double kSide = 1e-6;

// The point seen along the axis (0 x, 1 y, 2 z): the two other coordinates.
sys::Point2d Seen(const sys::Point3d& p, int axis) {
    switch (axis) {
    case 0:
        return {p.y, p.z};
    case 1:
        return {p.z, p.x};
    default:
        return {p.x, p.y};
    }
}

} // namespace

bool IntersectSegmentWithFace(const ColumnFace& face, const sys::Segment3d& segment, sys::Point3d& point) {
    if (face.polygons.empty() || face.polygons.front().empty()) return false;
    const sys::Point3d& n = face.plane.normal;
    const sys::Point3d& base = face.polygons.front().front();
    const double a = n.Dot(segment.start.Subtract(base));
    const double b = n.Dot(segment.end.Subtract(base));
    // An end on the plane gives no crossing, and the negated tests refuse NaN too. Opposite signs
    // keep a - b away from zero: a = 3 and b = -1 give t = 0.75.
    if (!(std::fabs(a) > kSide) || !(std::fabs(b) > kSide) || (a > 0) == (b > 0)) return false;
    const double t = a / (a - b);
    const sys::Point3d q = segment.start.Add(segment.end.Subtract(segment.start).Multiply(t));
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    // Dropping the normal's largest axis keeps the flattened face from collapsing to a line.
    const int axis = ax >= ay && ax >= az ? 0 : ay >= az ? 1 : 2;
    const sys::Point2d seen = Seen(q, axis);
    // Inside the face's area by the even-odd count of its polygons; on a border counts.
    bool inside = false;
    for (const auto& polygon : face.polygons) {
        std::vector<sys::Point2d> flat;
        flat.reserve(polygon.size());
        for (const sys::Point3d& p : polygon)
            flat.push_back(Seen(p, axis));
        const int where = LocatePointInPolygon(seen, flat);
        if (where == 1) {
            point = q;
            return true;
        }
        // A point inside both the outer polygon and a hole flips twice and ends outside.
        if (where == 2) inside = !inside;
    }
    if (!inside) return false;
    point = q;
    return true;
}

} // namespace pellimor

// sys::Plane3d: the plane dot(normal, p) + d = 0, and where a line meets it.
#pragma once

#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// The normal need not be a unit vector; signed distances are true distances only when
// it is one.
struct Plane3d {
    Point3d normal;
    double d = 0.0;

    constexpr Plane3d() = default;
    constexpr Plane3d(const Point3d& n, double dd) : normal(n), d(dd) {}
    // The plane through the origin.
    constexpr explicit Plane3d(const Point3d& n) : normal(n), d(0.0) {}
    // The plane through point; the normal is kept as it is, not normalised.
    Plane3d(const Point3d& n, const Point3d& point) : normal(n), d(-n.Dot(point)) {}

    // The same plane facing the other way.
    Plane3d Reversed() const { return Plane3d(normal.Negated(), -d); }

    double SignedDistance(const Point3d& p) const { return normal.Dot(p) + d; }

    // Where the line (origin, direction) meets the plane: true with the point written to
    // out, or false when the direction is exactly parallel to the plane.
    bool IntersectLine(const Line3d& line, Point3d& out) const;

    // ---- plug-ins' build only ----
    // The line where the two planes meet: its direction the unit cross product of the
    // normals; its point has coordinate 0 on the axis where that cross product is largest (a
    // tie goes to the later axis). Parallel planes give the zero line (origin and direction
    // 0).
    Line3d IntersectPlane(const Plane3d& other) const;
    // False when the direction is parallel to the plane (dot product exactly 0).
    bool IntersectLine(const Point3d& origin, const Point3d& direction, Point3d* out) const;
};

} // namespace sys

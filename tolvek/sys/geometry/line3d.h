// sys::Line3d: an infinite 3D line (or a ray where the caller says so).
#pragma once

#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// Laid out as Segment3d (two points).
struct Line3d {
    Point3d origin;
    Point3d direction;

    constexpr Line3d() = default;
    // Both stored unchanged: the direction need not be a unit vector.
    constexpr Line3d(const Point3d& o, const Point3d& d) : origin(o), direction(d) {}

    // The lines through the origin along the unit vectors, fixed for the whole process.
    static const Line3d XAxis;
    static const Line3d YAxis;
    static const Line3d ZAxis;

    // Origin p, direction the unit vector from p to q (the zero vector when p equals q).
    static Line3d Through(const Point3d& p, const Point3d& q) {
        return Line3d(p, q.Subtract(p).Normalized());
    }

    Point3d Origin() const { return origin; }
    Point3d Direction() const { return direction; }

    // Where this line meets the other, both taken to lie in one plane: the point on this
    // line found in the first coordinate plane (XY, XZ, YZ) where the two are not parallel.
    // False, and out untouched, when they are parallel in all three. Plug-ins' build only.
    bool IntersectLine(const Line3d& other, Point3d* out) const;
};

inline constexpr Line3d Line3d::XAxis{Point3d{0.0, 0.0, 0.0}, Point3d{1.0, 0.0, 0.0}};
inline constexpr Line3d Line3d::YAxis{Point3d{0.0, 0.0, 0.0}, Point3d{0.0, 1.0, 0.0}};
inline constexpr Line3d Line3d::ZAxis{Point3d{0.0, 0.0, 0.0}, Point3d{0.0, 0.0, 1.0}};

} // namespace sys

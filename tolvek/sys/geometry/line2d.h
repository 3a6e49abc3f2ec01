// sys::Line2d: an infinite 2D line (or a ray where the caller says so), and its intersection.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

struct Segment2d;

struct Line2d {
    Point2d origin;
    Point2d direction;

    constexpr Line2d() = default;
    // Both stored unchanged: the direction need not be a unit vector.
    constexpr Line2d(const Point2d& o, const Point2d& d) : origin(o), direction(d) {}

    // The lines through the origin along the unit vectors, fixed for the whole process.
    static const Line2d XAxis;
    static const Line2d YAxis;

    // Origin p, direction the unit vector from p to q (the zero vector when p equals q).
    static Line2d Through(const Point2d& p, const Point2d& q) {
        return Line2d(p, q.Subtract(p).Normalized());
    }

    Point2d Origin() const { return origin; }
    Point2d Direction() const { return direction; }

    // The crossing point of the two lines: 1 with the point written to out, or 0 for
    // parallel lines (exactly) and for results that come out NaN.
    int Intersect(const Line2d& other, Point2d& out) const;
    // Where the segment crosses the line: 1 with the point written to out, 0 when both ends
    // lie on one side or both on the line (within 1e-6 of the line's normal direction, not
    // normalised). Plug-ins' build only.
    int IntersectSegment(const Segment2d& segment, Point2d* out) const;
    // Where the line (its direction a unit vector) meets the circle: 0 when it passes
    // farther than the radius from the centre, 1 (the foot) at exactly the radius, else 2,
    // ordered along the direction. Plug-ins' build only.
    int IntersectCircle(const Point2d& centre, double radius, Point2d out[2]) const;
};

inline constexpr Line2d Line2d::XAxis{Point2d{0.0, 0.0}, Point2d{1.0, 0.0}};
inline constexpr Line2d Line2d::YAxis{Point2d{0.0, 0.0}, Point2d{0.0, 1.0}};

} // namespace sys

// sys::Segment2d::Intersect.
#include "tolvek/sys/geometry/segment2d.h"

#include "tolvek/sys/geometry/bound2d.h"

namespace sys {

int Segment2d::Intersect(const Segment2d& other, Point2d& out) const {
    const Point2d& a0 = start;
    const Point2d& a1 = end;
    const Point2d& b0 = other.start;
    const Point2d& b1 = other.end;
    if (!Bound2d(a0, a1).Intersects(Bound2d(b0, b1))) return 0;
    const Point2d u = a1.Subtract(a0).Normalized();
    const Point2d n = u.Perpendicular();
    const double len = u.Dot(a1.Subtract(a0));
    const double s0 = n.Dot(b0.Subtract(a0));
    const double s1 = n.Dot(b1.Subtract(a0));
    // Both ends on one side, or both exactly on this segment's line: collinear segments
    // give no single point. This also keeps s0 - s1 away from 0 below.
    if (SignWithin(s0, 0.0) == SignWithin(s1, 0.0)) return 0;
    const Point2d p = b0.Add(b1.Subtract(b0).Multiply(s0).Divide(s0 - s1));
    // A little slack at the ends, so that segments meeting end to end still meet after
    // rounding.
    const double l = u.Dot(p.Subtract(a0));
    if (l < -1e-8 || l > len + 1e-8) return 0;
    out = p;
    return 1;
}

} // namespace sys

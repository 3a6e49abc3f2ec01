// sys::Bound2d: the box operations that are not inline.
#include "tolvek/sys/geometry/bound2d.h"

namespace sys {

Bound2d::Bound2d(const Point2d* points, int count) {
    if (points == nullptr || count < 1) throw "err";
    // The first point seeds both corners, so a single point gives a box of no size that is still
    // not empty.
    min = max = points[0];
    for (int i = 1; i < count; ++i)
        Extend(points[i]);
}

void Bound2d::ExtendBox(const Bound2d& other) {
    // Without this test the huge inverted corners of the empty value would stretch this box to
    // nearly the whole double range.
    if (other.IsEmpty()) return;
    Extend(other.min);
    Extend(other.max);
}

bool Bound2d::Intersects(const Bound2d& other) const {
    if (IsEmpty() || other.IsEmpty()) return false;
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
}

bool Bound2d::IntersectsWithin(const Bound2d& other, double tol) const {
    if (IsEmpty() || other.IsEmpty()) return false;
    // Touching at exactly tol counts: a box ending at x = 10 and one starting at 12 meet for a tol
    // of 2, not for 1.
    return min.x <= other.max.x + tol && other.min.x - tol <= max.x && min.y <= other.max.y + tol &&
           other.min.y - tol <= max.y;
}

Point2d Bound2d::Center() const {
    if (IsEmpty()) return {};
    return {min.x + Width() / 2, min.y + Height() / 2};
}

Bound2d Bound2d::Inflate(double dx, double dy) const {
    if (IsEmpty()) throw "Bound2d::Inflate";
    Bound2d b;
    // Negative amounts shrink the box: x from 0 to 10 with dx = -6 gives 6 to 4, which IsEmpty
    // reports as empty.
    b.min = {min.x - dx, min.y - dy};
    b.max = {max.x + dx, max.y + dy};
    return b;
}

Point2d Bound2d::Corner(int n) const {
    if (IsEmpty()) return {};
    // In C++ the remainder keeps the sign of n, hence the added 4: -1 becomes 3 and 5 becomes 1.
    switch ((n % 4 + 4) % 4) {
    case 0:
        return {min.x, min.y};
    case 1:
        return {max.x, min.y};
    case 2:
        return {max.x, max.y};
    default:
        return {min.x, max.y};
    }
}

} // namespace sys

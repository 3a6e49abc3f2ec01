// sys::Segment2d: a finite 2D segment directed from start to end, and its intersection.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

struct Segment2d {
    Point2d start;
    Point2d end;

    constexpr Segment2d() = default;
    constexpr Segment2d(const Point2d& s, const Point2d& e) : start(s), end(e) {}

    Segment2d& Assign(const Segment2d& other) {
        if (this != &other) {
            start = other.start;
            end = other.end;
        }
        return *this;
    }

    Point2d Vector() const { return end.Subtract(start); }
    double Length() const { return Vector().Length(); }

    // The crossing point of this segment and other: 1 with the point written to out, or 0.
    // Collinear segments have no crossing point (0). The point may lie up to 1e-8 beyond
    // either end of this segment along it.
    int Intersect(const Segment2d& other, Point2d& out) const;
};

} // namespace sys

// sys::Bound2d: an axis-aligned 2D box, possibly empty.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// Empty when min > max on any axis. The empty value has min at +kEmptyBound and max at
// -kEmptyBound on every axis; test emptiness with IsEmpty, not by comparing with it.
struct Bound2d {
    static constexpr double kEmptyBound = 1.79769e+308;

    Point2d min{kEmptyBound, kEmptyBound};
    Point2d max{-kEmptyBound, -kEmptyBound};

    // The empty box.
    Bound2d() = default;
    explicit Bound2d(const Point2d& p) : min(p), max(p) {}
    // The box of a extended by b.
    Bound2d(const Point2d& a, const Point2d& b) : min(a), max(a) { Extend(b); }
    // The box of count points; throws "err" for a null array or a count below 1.
    Bound2d(const Point2d* points, int count);
    // The box of p1 extended by p2 and p3 (plug-ins' build only).
    Bound2d(const Point2d& p1, const Point2d& p2, const Point2d& p3);

    void SetEmpty() { *this = Bound2d(); }
    Bound2d& Copy(const Bound2d& other) {
        min = other.min;
        max = other.max;
        return *this;
    }

    void Extend(const Point2d& p) {
        if (p.x < min.x) min.x = p.x;
        if (p.y < min.y) min.y = p.y;
        if (p.x > max.x) max.x = p.x;
        if (p.y > max.y) max.y = p.y;
    }
    // Grows to hold the other box; an empty other box changes nothing.
    void ExtendBox(const Bound2d& other);

    bool IsEmpty() const { return min.x > max.x || min.y > max.y; }

    // Closed overlap (touching counts); false when either box is empty.
    bool Intersects(const Bound2d& other) const;
    // As Intersects with the other box grown by tol on every side.
    bool IntersectsWithin(const Bound2d& other, double tol) const;
    // Border included; false for an empty box.
    bool Contains(const Point2d& p) const {
        return !IsEmpty() && min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
    }

    double Width() const { return min.x > max.x ? 0.0 : max.x - min.x; }
    double Height() const { return min.y > max.y ? 0.0 : max.y - min.y; }
    // The origin for an empty box.
    Point2d Center() const;

    // A new box min - d, max + d (it may come out empty). Throws "Bound2d::Inflate" when
    // this box is empty.
    Bound2d Inflate(double dx, double dy) const;

    // n taken modulo 4: 0 (min.x, min.y), 1 (max.x, min.y), 2 (max.x, max.y),
    // 3 (min.x, max.y); (0, 0) for an empty box.
    Point2d Corner(int n) const;
    // Open overlap: false when either box is empty or they only touch. Plug-ins' build only.
    static bool IntersectsStrictly(const Bound2d& a, const Bound2d& b);
};

} // namespace sys

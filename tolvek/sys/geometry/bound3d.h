// sys::Bound3d: an axis-aligned 3D box, possibly empty.
#pragma once

#include "tolvek/sys/geometry/point3d.h"

namespace sys {

struct Bound2d;

// Empty when min > max on any axis; the empty value is as for Bound2d.
struct Bound3d {
    static constexpr double kEmptyBound = 1.79769e+308;

    Point3d min{kEmptyBound, kEmptyBound, kEmptyBound};
    Point3d max{-kEmptyBound, -kEmptyBound, -kEmptyBound};

    // The empty box.
    Bound3d() = default;
    explicit Bound3d(const Point3d& p) : min(p), max(p) {}
    // The box of a extended by b.
    Bound3d(const Point3d& a, const Point3d& b) : min(a), max(a) { Extend(b); }
    // The box of count points; the empty box for a null array or a count below 1.
    Bound3d(const Point3d* points, int count);

    // The 2D box (min.x, min.y)-(max.x, max.y) (plug-ins' build only).
    Bound2d ToBound2d() const;

    void SetEmpty() { *this = Bound3d(); }
    Bound3d& Copy(const Bound3d& other) {
        min = other.min;
        max = other.max;
        return *this;
    }

    void Extend(const Point3d& p) {
        if (p.x < min.x) min.x = p.x;
        if (p.y < min.y) min.y = p.y;
        if (p.z < min.z) min.z = p.z;
        if (p.x > max.x) max.x = p.x;
        if (p.y > max.y) max.y = p.y;
        if (p.z > max.z) max.z = p.z;
    }
    // Grows to hold the other box; an empty other box changes nothing.
    void ExtendBox(const Bound3d& other);

    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }

    // Closed overlap on all three axes; false when either box is empty.
    bool Intersects(const Bound3d& other) const;
    // Border included; false for an empty box.
    bool Contains(const Point3d& p) const {
        return !IsEmpty() && min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y && min.z <= p.z &&
               p.z <= max.z;
    }

    double SizeX() const { return min.x > max.x ? 0.0 : max.x - min.x; }
    double SizeY() const { return min.y > max.y ? 0.0 : max.y - min.y; }
    double SizeZ() const { return min.z > max.z ? 0.0 : max.z - min.z; }
    double MaxZ() const { return max.z; }
    // The origin for an empty box.
    Point3d Center() const;

    // A new box min - d, max + d (it may come out empty). Throws "Bound3d::Inflate" when
    // this box is empty.
    Bound3d Inflate(double dx, double dy, double dz) const;

    // The corners of the bottom face (z = min.z), numbered as Bound2d::Corner; the origin
    // for an empty box.
    Point3d Corner(int n) const;
    // Corner n of the top face (z = max.z), numbered as Corner, written to out and returned;
    // the origin for an empty box. Plug-ins' build only.
    const Point3d& TopCorner(Point3d& out, int n) const;
};

} // namespace sys

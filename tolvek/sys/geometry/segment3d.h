// sys::Segment3d: a finite 3D segment directed from start to end.
#pragma once

#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// Laid out as Line3d (two points), which is built the same way from two points.
struct Segment3d {
    Point3d start;
    Point3d end;

    constexpr Segment3d() = default;
    constexpr Segment3d(const Point3d& a, const Point3d& b) : start(a), end(b) {}

    Segment3d& Assign(const Segment3d& other) {
        if (this != &other) {
            start = other.start;
            end = other.end;
        }
        return *this;
    }

    bool IsEqual(const Segment3d& other) const {
        return start.IsEqual(other.start) && end.IsEqual(other.end);
    }

    // end - start. Defined only in the plug-ins' build of the library.
    Point3d Direction() const;
};

} // namespace sys

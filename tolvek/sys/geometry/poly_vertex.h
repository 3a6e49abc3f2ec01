// sys::PolyVertex: a polyline vertex with the bulge of the edge that leaves it.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// bulge 0 is a straight edge to the next vertex; otherwise tan(included angle / 4),
// positive for a counter-clockwise arc. The bulge is a 4-byte float as stored.
struct PolyVertex {
    Point2d point;
    float bulge = 0.0f;

    constexpr PolyVertex() = default;
    constexpr PolyVertex(double x, double y) : point(x, y) {}
    constexpr explicit PolyVertex(const Point2d& p) : point(p) {}
    constexpr PolyVertex(const Point2d& p, float b) : point(p), bulge(b) {}

    // x, y and bulge all exactly equal; a NaN is never equal (plug-ins' build only).
    bool Equals(const PolyVertex& other) const;
    bool NotEqual(const PolyVertex& other) const;
};

static_assert(sizeof(PolyVertex) == 24);

} // namespace sys

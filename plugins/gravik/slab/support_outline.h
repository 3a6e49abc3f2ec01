// SupportOutline: one plan outline of a member that supports or bounds a slab (a slab, beam,
// wall or column), with its kind and owner, and what the slab commands ask of it: its box,
// whether it holds a point, and whether it runs along a direction.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {

enum class SupportKind : std::uint8_t { kSlab = 0, kBeam = 1, kWall = 2, kColumn = 3 };

struct SupportOutline {
    std::vector<sys::PolyVertex> vertices;
    SupportKind kind = SupportKind::kSlab;
    std::uint64_t owner = 0;

    sys::Bound2d Bounds() const;
    // Inside or on the boundary, arcs counted.
    bool Contains(const sys::Point2d& p) const;
    // Beams and walls: the longer of the first two edges (the second on a tie); else zero.
    sys::Point2d AxisDirection() const;
    // Beams and walls whose axis lies within 45 degrees of the direction, either sense.
    bool RunsAlong(const sys::Point2d& direction) const;
};

// The vertices and kind; a four-vertex wall whose diagonals differ by more than 10 has one
// corner squared.
SupportOutline MakeSupportOutline(const std::vector<sys::PolyVertex>& outline, SupportKind kind);

} // namespace gravik

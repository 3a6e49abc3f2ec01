// The plan geometry the ramp's bar layout is built on: how many bars a width takes at a
// nominal spacing, and the normal on the left of an edge where it starts.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace haldric {

struct BarSpacing {
    int count = 0;   // bars
    int spacing = 0; // mm between them
};

// n = int(w / s + 0.5) spaces, one more when that leaves more than 20 mm unfilled; the
// spacing is int(w / n) and there are n + 1 bars. A width that gives no space (20 mm or
// less) or a spacing of 0 or less gives one bar and spacing 0.
BarSpacing SpacingCount(double width, double spacing);

// Unit vector: for an arc edge (|bulge| > 0.01) towards the centre, turned round for a
// clockwise one; for a straight edge the direction turned a quarter counter-clockwise.
// Zero for an edge of no length.
sys::Point2d EdgeLeftNormalAtStart(const sys::PolyVertex& vertex, const sys::Point2d& next);

} // namespace haldric

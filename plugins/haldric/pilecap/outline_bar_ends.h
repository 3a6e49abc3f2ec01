// Where a straight bottom bar of a pile cap ends: its line across the six-edged inset outline.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace haldric {

struct PlanBar {
    sys::Point2d start, end;
};

// The two ends of the line through row along the unit direction: the first crossing with the
// outline's edges in order (P0→P1, …, P5→P0), and the next one at least 10 mm from it. False
// when the line meets the outline in fewer than two such points.
bool BarEnds(const sys::Point2d outline[6], const sys::Point2d& row, const sys::Point2d& direction, PlanBar& bar);

} // namespace haldric

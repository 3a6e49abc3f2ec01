// pellimor::ColumnTilt: the inclination that the tilt command writes from its two picked
// points: the unit direction in plan and the plan distance of the top from the bottom.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

struct ColumnTilt {
    sys::Point2d direction; // (0, 0) for an upright column
    double amount = 0;

    // From the base point to the tilt point; equal points give an upright column.
    static ColumnTilt FromPoints(const sys::Point2d& base, const sys::Point2d& tiltPoint);
};

} // namespace pellimor

// The end of a door member's horizontal bar that meets no framing column or wall: anchored
// into the foundation member (pile cap, footing, raft, the foundation base model) that holds
// it on the current floor or the floor below.
#pragma once

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {

// d: the unit plan direction out of the member at this end; end (in and out): the bar's end,
// floor coordinates. Straight (0) when the anchorage length fits inside the member that holds
// the end, else the end stops the end cover short of its face and the rest is the leg. No
// member found: 0 and the end unchanged.
int AnchorIntoFoundation(const sys::Point2d& d, sys::GradeDiameter bar, double endCover, sys::Point3d& end);

} // namespace pellimor

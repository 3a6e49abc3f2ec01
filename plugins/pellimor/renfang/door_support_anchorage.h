// The anchorage of a door member's horizontal bar end into the framing column or wall at
// that end: straight when the support (and the framing members in line behind it) leaves
// room for the anchorage length short of the end cover, else with a leg.
#pragma once

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class HandledObject;
}

namespace pellimor {

// a and b are the bar's ends, dir its unit plan direction; middle the midpoint of the
// member's axis, which orders the crossings with polygon k of the support. end (in and out)
// becomes the anchored end at a's height. The leg length in whole mm (0: straight), or -1
// with end unmoved when the bar's line crosses the polygon fewer than two times.
int AnchorIntoSupport(const sys::Point2d& middle, const sys::Point3d& a, const sys::Point3d& b,
                      const sys::Point2d& dir, sys::GradeDiameter bar, const sys::HandledObject& support, int k,
                      double endCover, sys::Point3d& end);

} // namespace pellimor

// The staggering of a column's bar joints: walking around the section outline, neighbouring
// bars alternate between the high and the low stub (高桩 / 低桩), and the bar list is put in
// walking order; with the corner-bar test and the section-to-plan mapping of a column.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

class CZhuGouJian;

// Rewrites every bar's stub flag and orders the bars as walked; parity 1 makes the first bar
// walked a high stub. Each outline walks all bars again, the parity carried on; the last
// outline decides.
void AssignBarStubsAlongOutline(CZhuGouJian& column, int parity);
// A bar at the point is strictly nearer to an outline vertex than every other bar.
bool IsCornerBarPoint(const CZhuGouJian& column, const sys::Point2d& point);
// The section point in plan.
sys::Point2d LocalToWorld(const CZhuGouJian& column, const sys::Point2d& point);

} // namespace pellimor

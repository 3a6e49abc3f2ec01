// Between a point in space and its place in plan: the modules lay their members out in plan
// and raise them to their levels, so one projection and one lift serve them all.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// A point or a direction as it stands in plan: its z dropped.
inline Point2d PlanPoint(const Point3d& p) {
    return {p.x, p.y};
}

// A plan point raised to the level z.
inline Point3d PointAtLevel(const Point2d& p, double z) {
    return {p.x, p.y, z};
}

} // namespace sys

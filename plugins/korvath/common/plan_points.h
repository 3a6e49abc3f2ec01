// Between a point in space and its place in plan: the module draws and lays its members in
// plan and raises them to their levels, so one projection serves every member.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

// A point or a direction as it stands in plan: its z dropped.
inline sys::Point2d PlanPoint(const sys::Point3d& p) {
    return {p.x, p.y};
}

// A plan point raised to the level z.
inline sys::Point3d PointAtLevel(const sys::Point2d& p, double z) {
    return {p.x, p.y, z};
}

} // namespace korvath

// The plan area a raft's tie bars and chairs are laid over: its inset outline less the inset
// outlines of the overlapping rafts that clip it, as polygons; and the overlaps of rafts the
// cut solids come from (polyclipping, on a micrometre grid).
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

using PlanPolygons = std::vector<std::vector<sys::Point2d>>;

// The sum of the signed areas (mm²) of the intersection of two closed outlines (even-odd);
// false when the operation fails.
bool IntersectionArea(const std::vector<sys::Point2d>& subject, const std::vector<sys::Point2d>& clip,
                      double* area);

// As IntersectionArea for two sets of closed outlines, each set read even-odd.
bool IntersectionAreaOfSets(const PlanPolygons& subject, const PlanPolygons& clip, double* area);

// The intersection itself as polygons, with the sum of their signed areas.
bool IntersectionPolygons(const std::vector<sys::Point2d>& subject, const std::vector<sys::Point2d>& clip,
                          PlanPolygons* polygons, double* area);

// Whether p lies inside the closed outline or on its boundary.
bool InsideOrOnBoundary(const sys::Point2d& p, const std::vector<sys::Point2d>& outline);

// Whether p lies strictly inside the closed outline (not on its boundary).
bool StrictlyInside(const sys::Point2d& p, const std::vector<sys::Point2d>& outline);

// subject less every cut (even-odd); false when the operation fails. Without cuts the area
// is subject itself, untouched.
bool BarAreaDifference(const std::vector<sys::Point2d>& subject, const PlanPolygons& cuts,
                       PlanPolygons* area);

// The union of closed outlines (even-odd), outer outlines and holes as the library gives
// them; false when the operation fails.
bool UnionPolygons(const PlanPolygons& outlines, PlanPolygons* region);

} // namespace nostrel

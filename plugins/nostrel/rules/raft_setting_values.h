// The beam module's foundation settings as millimetres: the start distances of bars on a
// face and the hook lengths on flat and vertical faces, from the variables "qbjping",
// "qbjslopes", "qbjslopee", "qbjvers", "qbjvere", "basepingwg" and "basecfacewg" (expression
// texts in which S or J is the spacing and d the diameter). A variable the beam module does
// not publish gives the default; a text that does not evaluate gives 0 (a start distance then
// 25).
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace nostrel {

// Distances from the two ends of a face to its first and last bar at the spacing.
void ComputeStartDistances(int* start, int* end, const int* spacing, const sys::Point3d* faceNormal);
int FlatHookLength(const int* diameter); // 200 without the setting
int FaceHookLength(const int* diameter); // "10d" without the setting

// Offsets a closed polygon in place: each vertex moves by distance against the mitre of the
// two directions arriving at it from its neighbours (a counter-clockwise outline comes in by
// a positive distance, goes out by a negative one); with dropNearCollinear, a
// result of more than 3 vertices loses those that lie less than 5 from the line through
// their neighbours.
void OffsetPolygon(std::vector<sys::Point2d>& polygon, int distance, bool dropNearCollinear);

} // namespace nostrel

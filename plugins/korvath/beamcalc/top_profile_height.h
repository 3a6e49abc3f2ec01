// Heights on a beam's sloped top profile (a 3D polyline over the plan), and the row fitting
// of bars at a middle support of such a top.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

struct BarRun;

// The parameter along the plan segment a-b of the plan point p, and its distance across.
double AlongSegment(const sys::Point3d& a, const sys::Point3d& b, double px, double py, double* across);
// The height of the top over the plan point: on the nearest top segment, held level beyond
// the top's ends.
double TopHeightAt(const std::vector<sys::Point3d>& top, double px, double py);

// A row's bars ending (atEnd) or starting at a middle support of a span whose top profile
// has more than two points: the end at the support comes to the profile's height there,
// less the depth the bar keeps below the profile at its neighbouring point, so that the rows
// of both spans meet at the support as the profile does.
void FitRowToProfile(BarRun& row, const std::vector<sys::Point3d>& profile, bool atEnd);

} // namespace korvath

// Bar stations of the roof-slab layout: where the bars of one direction of a roof slab lie
// across it, and where the cover bars lie along their support line.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

// The stations of a roof slab's top bars between start and end (the length measured along
// the slope), at spacing S after the start distance st at both ends. The last station lies
// at the end less st: the last gap is S plus the remainder when that is at most 0.55 S, else
// the remainder alone. None when the slab has less room than one spacing.
std::vector<sys::Point3d> TopBarStations(const sys::Point3d& start, const sys::Point3d& end, int spacing,
                                         int startDistance);

// The stations of cover bars along the (draped) support line at spacing S: the first at the
// start distance st, then every S; a last gap shorter than 1.35 S ends at st before the
// line's end, and a line shorter than st + 1.35 S gets one station 50 before its end.
std::vector<sys::Point3d> CoverBarStations(const std::vector<sys::Point3d>& path, int spacing,
                                           int startDistance);

} // namespace korvath

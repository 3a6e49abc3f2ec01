// Putting a new stirrup zone boundary where the user clicks ("改箍"): which stirrup line the
// click is on, and the split of the zone under it.
#pragma once

#include <vector>

#include "plugins/korvath/editor/stirrup_zone_geometry.h"

namespace korvath {

// Whether the point projects onto a segment of one of the lines (ends included) within 20
// across it.
bool PointOnStirrupLines(const std::vector<Polyline2d>& zoneLines, const sys::Point2d& p);

// Splits every zone whose line passes the point (less than 50 across, more than 5 from the
// segment's ends) into a copy of the zone with the length up to the point, followed by the
// zone with the rest. A first or last zone of kind 4 is not split. Whether any zone was.
bool SplitStirrupZoneAt(std::vector<ShapeStirrupZone>& zones, const std::vector<Polyline2d>& zoneLines,
                        const sys::Point2d& p);

} // namespace korvath

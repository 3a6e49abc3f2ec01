// The framing columns and walls a door member's diagonal bars run into: the member just
// beyond a point in a direction, on the current floor or the next one up, and the length
// of a support polygon's chord along a line.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class HandledObject;
}

namespace pellimor {

struct DoorSupportHit {
    sys::HandledObject* support = nullptr;
    int polygon = -1;
};

// The first column or wall, in floor list order, whose elevation range holds the point's
// height above the current floor's bottom and one of whose outline polygons holds the point
// moved 10 along dir; the next floor's members when the current floor has none. A member
// that leaves its bottom unset counts from the bottom of the floor it stands on. Within a
// calculation run the members come from the run's plan cells, in the same order.
DoorSupportHit FindSupportAt(const sys::Point3d& p, const sys::Point2d& dir);

struct DoorEndSupports {
    DoorSupportHit start, end;
};

// The framing members at both ends of a horizontal bar from a to b along the unit plan
// direction d: as FindSupportAt, probing 10 before a and 10 beyond b, both at a's height.
// Each member found is tested for both ends; the next floor is searched only for an end
// still missing.
DoorEndSupports FindEndSupports(const sys::Point3d& a, const sys::Point3d& b, const sys::Point2d& d);

// The distance, in whole mm, between the first two crossings (by their projection on dir)
// of the line through p along dir with the polygon's edges; 0 with fewer than two.
int ChordLength(const sys::Point2d& p, const sys::Point2d& dir, const std::vector<sys::PolyVertex>& polygon);
// The same on polygon k of the support's outlines (0 when there is no such polygon).
int ChordLength(const sys::Point2d& p, const sys::Point2d& dir, const sys::HandledObject& support, int k);

} // namespace pellimor

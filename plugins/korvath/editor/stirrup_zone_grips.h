// The stirrup zones' boundary grips and what dropping one does to the zone lines: a zone
// grows, shrinks, swallows its neighbour or disappears, and the first zone may start earlier
// or later along the span outline.
#pragma once

#include <vector>

#include "plugins/korvath/editor/stirrup_zone_geometry.h"

namespace korvath {

// Code 1 is the start of the first zone, code a + 2 the end of zone a.
struct ZoneGrip {
    int code = 0;
    sys::Point2d at;
};

// No grips when the span heads a chain of further spans; a zone of kind 4 at either end of
// the span keeps both its boundaries fixed.
std::vector<ZoneGrip> StirrupZoneGrips(const std::vector<Polyline2d>& zoneLines,
                                       const std::vector<ShapeStirrupZone>& zones, bool headsChain);

// The part of w before t (h); w keeps the rest. lastParameter receives the projection
// parameter at which the cut stopped. Without keepProjection a cut beyond the end of a
// two-point line ends at the line's last point.
Polyline2d CutAtPoint(Polyline2d& w, const sys::Point2d& t, bool keepProjection, double* lastParameter = nullptr);

// The point p + delta projected onto the outline, extended before its first and beyond its
// last segment.
sys::Point2d ProjectOntoOutline(const Polyline2d& outline, const sys::Point2d& p);

// A dropped grip: new zone lines, lengths of the changed zones and, for code 1, the start
// offset along the outline. Code 0 or an unknown code changes nothing (false).
bool MoveZoneGrip(std::vector<Polyline2d>& zoneLines, std::vector<ShapeStirrupZone>& zones, const Polyline2d& outline,
                  int code, const sys::Point2d& delta, int& startOffset);

} // namespace korvath

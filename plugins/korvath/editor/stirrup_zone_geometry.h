// The stirrup shape's geometry along a span: the zone lines walked along the base line, the
// end ticks at the zone boundaries, and the short ticks across a ring set's run.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

using Polyline2d = std::vector<sys::Point2d>;

// The stirrup shape's copy of a span zone (the span model's StirrupZone, with the signed
// length the grip drops work in). A name of its own: one library holds both.
struct ShapeStirrupZone {
    std::uint8_t zoneKind = 0; // 0 a middle zone; other values end zones; 4 also fixes the spacing text
    std::int32_t length = 0;
    std::uint16_t spacing = 0;
    std::uint16_t count = 0;
    std::uint8_t legs = 0;
};

// Walks length n (whole mm) from the start of line into out, consuming line: the points
// passed are dropped and the first point moves to where the walk ended.
void WalkAlong(Polyline2d& line, int n, Polyline2d& out);

// One polyline per zone laid one after the other along baseLine; a positive startOffset is
// first passed without collecting points. A zone the line is too short for gets fewer than
// two points.
std::vector<Polyline2d> LayZoneLines(const Polyline2d& baseLine, int startOffset,
                                     const std::vector<ShapeStirrupZone>& zones);

// The red end ticks, 80 across: one at the start of zone 0's label segment, then one across
// the last point of every zone with at least two points.
std::vector<Polyline2d> ZoneEndTicks(const std::vector<Polyline2d>& zoneLines);

// The label segment of a zone line: points k-1 and k with k = size / 2.
bool LabelSegment(const Polyline2d& line, sys::Point2d& a, sys::Point2d& b);

// Ticks 40 long across the run from a to b at each offset along it.
std::vector<Polyline2d> RingTicks(const sys::Point2d& a, const sys::Point2d& b, const std::vector<int>& offsets);

} // namespace korvath

// Sweeps a line across a slab outline at the bar spacing and cuts the bars at the outline and
// its openings: consecutive sweep lines that cross the same edges make one range (explicit
// layout), widened by the start distance to the outline.
#pragma once

#include <vector>

#include "plugins/gravik/placement/bar_range.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace gravik {

// N the bar direction, D the direction the sweep advances, T the start distance.
struct ScanFrame {
    sys::Point2d n;
    sys::Point2d d;
    int t = 0;
};

// One vertex: a circular opening (centre, radius in the bulge); two: ignored; more: a polygon.
using OpeningRing = std::vector<sys::PolyVertex>;

// Appends the ranges found to ranges. A spacing below 1 or a direction of no length scans
// nothing: the sweep would never leave its first line.
void ScanBarRanges(const std::vector<sys::Segment2d>& edges, const sys::Point2d& origin, const sys::Point2d& d,
                   int spacing, int startDistance, const std::vector<OpeningRing>& openings,
                   std::vector<BarRange>& ranges);

// Widens the range by the frame's start distance on both sides of the scan direction; the
// ends follow slanted sides when the first and last bars differ in length.
void ExtendRangeToOutline(BarRange& range, const ScanFrame& frame);

} // namespace gravik

// FindFirstCrossing: the first of a list of joint segments that one edge of a bar's polyline
// crosses, for walks that cut a bar into pieces at joint lines.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/segment_crossing.h"

namespace korvath {

// The edge runs from `start` (straight when its bulge is 0, else the arc of that bulge) to
// `end`. The segments are tested in list order (sys::SegmentCrossing): the first one the
// edge crosses ends the search, its index goes to *index and the crossing point is written
// over start->point; the result is +1 or -1, the side of that segment on which the start
// lay. 0, with nothing written, when the edge crosses none.
int FindFirstCrossing(sys::BulgeVertex2d* start, const sys::Point2d& end,
                      const std::vector<sys::DirectedSegment2d>& segments, int* index);

} // namespace korvath

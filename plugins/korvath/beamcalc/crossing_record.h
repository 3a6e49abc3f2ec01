// CrossingItem and CrossingRecord: a line that cuts the beam (a partition edge handed to the
// calculation) and where it cuts one span.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// The item's three points; the first two are the line that cuts the beam.
struct CrossingItem {
    sys::Point2d points[3];
};

struct CrossingRecord {
    // Distance along the beam from the calculator's first centre-line point, truncated;
    // negative before it.
    std::int32_t station = 0;
    // The crossing point moved half the section width to one side and to the other, and
    // 150 times the crossing's sign along the beam.
    sys::Point2d sideA;
    sys::Point2d sideB;
    sys::Point2d along;
    std::int32_t spanIndex = 0;
    CrossingItem item;
};

// Where the item's line cuts the segment a-b: 0 when it does not, else +1 or -1 by the side
// the item comes from (the sign of the cross product of the segment and the item's line),
// with the point.
int IntersectCrossing(const CrossingItem& item, const sys::Point2d& a, const sys::Point2d& b,
                      sys::Point2d* point);

} // namespace korvath

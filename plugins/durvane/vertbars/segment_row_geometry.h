// Where a plan point or a bar lies in a wall's structure: the bar-row band across the
// thickness of a segment, the segment that holds a point, and the row line of a segment's row
// with its search line 10 mm toward the wall's middle. They read the wall and never change it;
// the segment index given must be valid.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

class CQiangGouJian;

// Bands of width thickness / RowCount counted from the right-hand face (0 there); not clamped.
// A wall without rows counts as one.
std::int32_t QiangRowAtPoint(const sys::Point2d& point, const CQiangGouJian& wall, int segment);
// The same, but a two-row wall answers by side alone: 0 right of the segment, 1 otherwise.
std::int32_t QiangSideOrRowAtPoint(const sys::Point2d& point, const CQiangGouJian& wall, int segment);
// The first segment one of whose outlines holds the point (or one of its four diagonal
// neighbours 1 mm away) strictly inside; -1 when none.
int QiangSegmentAtPoint(const sys::Point2d& point, const CQiangGouJian& wall);
// Row b of segment a: where its search line enters the first outline and leaves the last, and
// those points moved back onto the row line. The outputs keep the caller's values when the
// segment has no outline or the line crosses none; a wall of fewer than two rows has no row
// spacing and leaves them as well.
void RowLinePoints(const CQiangGouJian& wall, int a, int b, sys::Point2d& start, sys::Point2d& end,
                   sys::Point2d& startOnRow, sys::Point2d& endOnRow);

} // namespace durvane

// Lining up the bar dots a rubber line was dragged across: two dots levelled (or squared
// to the outline edge the line crosses), more dots spaced evenly between the outermost.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

class DaYang_Quick;

// a before b along a run: by x within a row (|a.y - b.y| < r + 16), else by y.
bool AlignOrderLess(int r, const sys::Point2d& a, const sys::Point2d& b);

// The dots within r of the segment a-b (foot inside) are aligned in one undo step; the
// stirrup corners on them move with them.
void AlignBarDotsAlongLine(DaYang_Quick& canvas, const sys::Point2d& a, const sys::Point2d& b, int r);

} // namespace pellimor

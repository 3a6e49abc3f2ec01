// The two-point pick with which the slab bar commands take the start and the end of a range.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace gravik {

// Each prompt is shown on the prompt line (with "?" in front, the host's prompt style) and a
// point asked with it: the first without a preview, the second with a rubber line from the
// first. False when either answer is not a picked point; otherwise the two plan points ordered
// left to right, or bottom to top for a range closer to vertical (OrderRangeEnds).
bool PickTwoPoints(sys::Point2d& first, sys::Point2d& second, const wchar_t* firstPrompt,
                   const wchar_t* secondPrompt);

// PickTwoPoints with "拾取布筋起点" and "拾取布筋终点".
bool PickBarRange(sys::Point2d& first, sys::Point2d& second);

} // namespace gravik

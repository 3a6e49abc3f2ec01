// The size a rectangle jig of the raft panel shows beside the cursor while a pit or a raft is
// dragged out.
#pragma once

#include <string>

#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

// "X向 <|ab|>\nY向 <|bc|>" for the corners a, b, c in turn, in whole millimetres.
std::wstring RectangleJigSizeText(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c);

} // namespace nostrel

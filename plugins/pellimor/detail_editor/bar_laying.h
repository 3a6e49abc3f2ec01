// One cycle of the commands that lay bars between two picked points, once both points are
// known: the dots along the line are cleared, dots go to both ends (unless one already
// sits there) and evenly between them, each snapped to the bar line, and the splice levels
// are given anew. One undo step on the canvas.
#pragma once

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

class DaYang_Quick;

// n bars evenly between the ends, when the line is longer than 24·(n + 1).
void LayBarsByCount(DaYang_Quick& canvas, sys::GradeDiameter barType, sys::Point2d a, sys::Point2d b, int n);
// Inner bars at the spacing s rounded to whole divisions of the line.
void LayBarsBySpacing(DaYang_Quick& canvas, sys::GradeDiameter barType, sys::Point2d a, sys::Point2d b, int s);

} // namespace pellimor

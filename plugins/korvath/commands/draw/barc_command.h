// "BARC" (绘制弧梁): one beam whose spans the user picks one at a time, each from its start,
// its end and, for an arc span, a point on the arc; no supports are searched.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class BeamSpanModel;

void BARC();

// The span of picked points {start, end} or {start, end, point on the arc}: with three
// points and a width, the centre line lies half the width inside the picked arc and runs
// from the start's side to the end's; otherwise, and for three points in a line, the
// polyline through the points in picking order.
BeamSpanModel SpanFromPickedPoints(const std::vector<sys::Point2d>& points, int width);

} // namespace korvath

// Plain plan tests shared by the support searches: segment against line, two beam
// segments, point in outline.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace korvath {

struct BeamSegment;

// True when the ends lie on different sides of the line or exactly one lies on it.
bool SegmentStraddlesLine(const sys::Segment2d& segment, const sys::Line2d& line);

// Whether b crosses, touches or meets a (X, T and L count).
bool BeamSegmentsCross(const BeamSegment& a, const BeamSegment& b);

// 0 outside, 1 inside, -1 on the outline (within 0.1 mm).
int PointInOutline(const sys::Point2d& point, const std::vector<sys::Point2d>& vertices);

} // namespace korvath

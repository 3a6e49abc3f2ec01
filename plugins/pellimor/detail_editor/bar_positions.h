// Where the bar commands and their previews put the bars between two picked points: evenly
// by a count, or by a spacing rounded to whole divisions.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

// a + (b - a)·i / (n + 1) for i = 1 to n.
std::vector<sys::Point2d> DivisionPositions(const sys::Point2d& a, const sys::Point2d& b, int n);

// Nothing when s <= 0 or |b - a| <= s; else the division positions for
// trunc(|b - a| / s + 0.5) - 1 bars.
std::vector<sys::Point2d> SpacingPositions(const sys::Point2d& a, const sys::Point2d& b, int s);

// The inner bars of bars by count: the division positions when the line is longer than
// 24·(n + 1), so that the bars do not crowd; none otherwise.
std::vector<sys::Point2d> InnerBarsByCount(const sys::Point2d& a, const sys::Point2d& b, int n);

} // namespace pellimor

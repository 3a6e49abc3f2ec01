// The bar range that a set of drawn lines gives between two picked points: where the lines cross
// the two cross lines through the points, the main run of the wider row, and its bent-off ends.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace gravik {

struct BarMainRunResult {
    std::int32_t start = 0;
    std::int32_t end = 1;
    std::int32_t firstLength = 0; // the first end piece
    std::int32_t lastLength = 0;  // the last end piece
};

// The main run of a drawn bar: with more than three points the first and the last pieces are
// bent-off ends; with three the shorter piece is. start and end receive its two points, ordered
// (the indices and lengths are not swapped with them).
BarMainRunResult BarMainRun(const std::vector<sys::Point2d>& points, sys::Point2d& start, sys::Point2d& end);

// The four corners (first bar start and end, last bar start and end) of the range across the
// lines from a to b; firstLength and lastLength receive the end lengths of the wider row's run.
std::array<sys::Point2d, 4> BarRangeAcrossLines(const std::vector<sys::Line2d>& lines, const sys::Point2d& a,
                                                const sys::Point2d& b, double& firstLength, double& lastLength);

bool IsSegmentNearHorizontal(const sys::Point2d& a, const sys::Point2d& b);

} // namespace gravik

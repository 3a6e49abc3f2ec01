// sys::AxisLine: one line of an axis grid, in the grid's local coordinates.
#pragma once

#include <string>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

struct AxisLine {
    // Flag bits: no label bubble at the start, no bubble at the end.
    static constexpr int kNoStartBubble = 1;
    static constexpr int kNoEndBubble = 2;

    Point2d start;
    Point2d end;
    float bulge = 0.0f; // 0 straight, else the arc between the ends
    std::wstring label;
    int flags = 0;
};

} // namespace sys

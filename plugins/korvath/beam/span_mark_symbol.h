// SpanMarkSymbol: the picture of a crossing mark on a beam band, shared by the screen, the
// plan export and the rebar editor's sketch: six ticks across the band for the additional
// stirrups beside the crossing beam and, with hanger bars, the bent hanger bar under it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plugins/korvath/beam/span_mark.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

struct SpanMarkSymbol {
    // Where the mark lies on the line and the line's direction there.
    sys::Point2d point;
    sys::Point2d direction;
    // From one side of the band to the other.
    std::array<std::array<sys::Point2d, 2>, 6> ticks;
    bool hanger = false;
    // The hanger bar: up the slope, along the bottom under the crossing beam, up again.
    std::array<sys::Point2d, 6> hangerLine;
    // The count of additional stirrups and, with a hanger bar, its count and bar.
    std::wstring countText;
    std::wstring hangerText;
    // The count sits above the point when there is a hanger bar (whose text goes below it),
    // centred on it otherwise.
    float countHeight = 150.0f;
    int countAlignment = 5;

    static constexpr float kHangerTextHeight = 75.0f;
    static constexpr int kHangerTextAlignment = 9;
    static constexpr double kLineWidth = 10.0;
};

// The symbol of `mark` on a band of `width` about `line` (straight segments; the mark's
// position is measured along them). False when the position is not on the line.
bool BuildSpanMarkSymbol(const std::vector<sys::Point2d>& line, const SpanMark& mark, int width,
                         SpanMarkSymbol& out);

} // namespace korvath

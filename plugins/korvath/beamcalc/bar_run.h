// BarRun: one row (or one line) of computed bars of a span. The calculator owns the bars;
// a row only points at them. The calculator's set-up extends this record.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class BeamBar;

struct BarRun {
    std::vector<BeamBar*> bars;
    // The 1-based row number of a top or bottom row ("上%d排", "下%d排").
    std::int32_t code = 0;
    // Span index of the row; -1 when not set.
    std::int32_t index = -1;
    // The row's layout list, filled when its bar item is made.
    std::vector<int> points;
    // The row's reference axis, copied into its bar item.
    sys::Point3d direction;
};

} // namespace korvath

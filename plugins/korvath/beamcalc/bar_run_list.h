// BarRunList: the rows of one bar category of a span. Its kind is also the group kind of
// the grouped bar entity made from the rows: 1 top, 2 bottom, 3 side, 9 stirrup legs,
// 10 second stirrup kind, 11 diagonal, 12 bent-line bars. The calculator keeps its bar
// groups in this record and extends it.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/beamcalc/bar_run.h"

namespace korvath {

struct BarRunList {
    std::vector<BarRun> runs;
    std::int32_t kind = 0;
};

using BarGroup = BarRunList;

} // namespace korvath

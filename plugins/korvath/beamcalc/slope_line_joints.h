// Joint lines of a beam that follows its slope lines: where one slope line gives way to the
// next, the long bars are cut into stretches that the stock-length cutting treats one by one,
// each measured along the bar's own slope.
#pragma once

#include <vector>

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "tolvek/sys/geometry/segment_crossing.h"

namespace korvath {

struct SlopeLine;

// The lines across the beam at every inner end of the slope lines: through the end points of
// a line's two side lines where the next line takes over, and through the next line's first
// side points when it does not start there (a stretch between them that no line covers).
std::vector<sys::DirectedSegment2d> SlopeLineJointLines(const std::vector<SlopeLine>& lines);

// Gives every bar of the group that crosses one of the lines its joint crossing records (the
// piece lengths between the lines, measured along the bar); a bar that already has records or
// crosses none is left as it is.
void FitGroupJointsToLines(BarGroup& group, const std::vector<sys::DirectedSegment2d>& lines);

} // namespace korvath

// Splitting a raft top or bottom bar at column piers and at the footprints of other members:
// the pieces really laid, each anchored into the obstacle at its ends.
#pragma once

#include <vector>

#include "plugins/nostrel/calc/bar_hit.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace nostrel {

class RaftCalcContext;

// -1: the segment lies wholly inside one obstacle; 0: lay the segment as it now stands (its
// ends may have moved into a pier); n > 0: lay the n pieces written to out instead.
int SplitBarSegment(RaftCalcContext& context, BarSegment& segment, sys::GradeDiameter gradeDiameter,
                    std::vector<BarSegment>& out, bool topBars);

// The anchorage factor of the document for a concrete grade and a bar (query 2).
int AnchorageFactor(int concreteGrade, sys::GradeDiameter gradeDiameter);

} // namespace nostrel

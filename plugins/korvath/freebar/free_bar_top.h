// The top of a free bar from the members under its ends: the highest top of the support parts
// whose outline holds one of its end points.
#pragma once

#include <vector>

#include "plugins/korvath/supports/beam_support.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Transaction;
} // namespace sys

namespace korvath {

class ZrdAlone;

// The highest known top among the parts whose plan outline holds one of the points or passes
// within 0.1 of it; false when no part does.
bool HighestSupportTopAt(const BeamSupportList& supports, const std::vector<sys::Point2d>& points, int* top);

// The supports of the current floor around the bar (secondary walls included); with a top
// under one of its ends the bar's top offset becomes that top less the floor's elevation,
// else it stays as it is.
void SetFreeBarTopFromSupports(ZrdAlone& bar, sys::Transaction* transaction);

} // namespace korvath

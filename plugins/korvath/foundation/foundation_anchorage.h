// FoundationAnchorage: a bar's anchorage length in the current floor's foundation concrete,
// which the pile caps and the raft and strip footing bars ask alike.
#pragma once

#include "plugins/korvath/specs/rebar_spec.h"

namespace korvath {

// The host's anchorage factor for the floor's foundation concrete, the bar's grade and
// whether the bar is thicker than 25 mm, times its diameter; 0 without an open document.
int FoundationAnchorage(RebarSpec spec);

} // namespace korvath

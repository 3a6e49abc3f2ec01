// The selection filters of the rebar editing commands.
#pragma once

#include "tolvek/sys/document/prompt/prompt_filter.h"

namespace sys {

// The predicate filter of a rebar edit: a member (kind of "ZrRebarOwner") that is not locked
// and has the edit's bit (ZrRebarOwner::kEdit...) in SupportedEdits. The filter lives for the
// whole program. Null for a bit that names no edit.
PromptFilter RebarEditFilter(int bit);

// The filter of "AddGrip": a member as RebarEditFilter(kEditAddGrip) accepts it, or any
// formwork polyline (kind of "ZrMoldPolyline").
PromptFilter AddGripFilter();

} // namespace sys

// The command FZWaterStop: a water-stop plate placed point by point in the plan view; a typed
// number sets its centre height. Two points at least make a plate, added to the current floor
// in one transaction.
#pragma once

#include <string>

namespace durvane {

void CmdFZWaterStop();

// A typed centre height: the leading base-10 digits (with a sign), 0 for no number, held to
// the int32 range.
int TypedCentreHeight(const std::wstring& text);

} // namespace durvane

// SetStirrupNotation (修改箍筋规格和间距): the chosen stirrups take the editor's stirrup
// notation, one undo step per selection; a typed answer changes that notation first (a
// whole notation replaces it, 5 to 40 sets its diameter, a larger number its spacing).
// Runs on the editor canvas's command thread; its changes are handed to the canvas's thread.
#pragma once

#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

void SetStirrupNotation(sys::QuickDraw* canvas);

} // namespace pellimor

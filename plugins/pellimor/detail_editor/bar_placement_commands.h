// The bar placement commands of the detail editor, each on the editor canvas's command thread
// with its drag preview, one placement per cycle until a prompt is cancelled: bars at both
// ends of a picked line and evenly between them by the bar count (PlaceBarsByCount) or by the
// bar spacing (PlaceBarsBySpacing), bars evenly on the bar-line edge under a picked point
// (PlaceBarsOnBarLine), and the swap of the chosen dots' splice levels (SwapStubLevels). A
// typed answer sets the count, spacing or bar type and asks again. Their changes are handed to
// the canvas's own thread.
#pragma once

#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

void PlaceBarsByCount(sys::QuickDraw* canvas);
void PlaceBarsBySpacing(sys::QuickDraw* canvas);
void PlaceBarsOnBarLine(sys::QuickDraw* canvas);
void SwapStubLevels(sys::QuickDraw* canvas);

} // namespace pellimor

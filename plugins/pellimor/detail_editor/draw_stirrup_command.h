// DrawStirrup (绘制箍筋与拉勾): a stirrup, tie or (shaped-node details) line bar through
// picked points, one per cycle, on the editor canvas's command thread. Its changes to the
// shapes are handed to the canvas's own thread, which draws them.
#pragma once

#include <string>

#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

// "指定起点" with the notation in letters appended directly.
std::wstring StirrupStartPrompt(const sys::RebarAltDenseSpacingSpec& spec);
// Grade 1 to 10, a diameter, a spacing above 0.
bool IsUsableStirrupNotation(const sys::RebarAltDenseSpacingSpec& spec);

void DrawStirrup(sys::QuickDraw* canvas);

} // namespace pellimor

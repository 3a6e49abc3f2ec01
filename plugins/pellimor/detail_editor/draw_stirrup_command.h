// The stirrup drawing commands of the detail editor, each on the editor canvas's command
// thread, one stirrup per cycle: DrawStirrup (绘制箍筋与拉勾) through picked points,
// DrawRectStirrup (对角绘制箍筋) through two opposite corners and StirrupFromBars
// (选择柱筋绘制箍筋) round chosen bar dots. Their changes to the shapes are handed to the
// canvas's own thread, which draws them.
//
// Not built yet (later work on the drag preview Draw_ZhuJin): the red band that follows the
// cursor, and with it the reversal of a two-point bar finished with the cursor on its left
// (a typed length runs towards the last clicked point instead of the last cursor).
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
void DrawRectStirrup(sys::QuickDraw* canvas);
void StirrupFromBars(sys::QuickDraw* canvas);

} // namespace pellimor

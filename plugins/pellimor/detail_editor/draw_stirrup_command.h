// The stirrup drawing commands of the detail editor, each on the editor canvas's command
// thread, one stirrup per cycle: DrawStirrup (绘制箍筋与拉勾) through picked points,
// DrawRectStirrup (对角绘制箍筋) through two opposite corners and StirrupFromBars
// (选择柱筋绘制箍筋) round chosen bar dots. Their changes to the shapes are handed to the
// canvas's own thread, which draws them.
// DrawHooklessBar (绘制无弯钩钢筋) is DrawStirrup making line bars of kind 1 without hooks.
// Each prompt carries the drag preview (draw_zhu_jin.h): the red band that follows the
// cursor, whose side decides the direction of a two-point bar.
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
void DrawHooklessBar(sys::QuickDraw* canvas);
void DrawRectStirrup(sys::QuickDraw* canvas);
void StirrupFromBars(sys::QuickDraw* canvas);

} // namespace pellimor

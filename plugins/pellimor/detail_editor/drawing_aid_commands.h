// The drawing aids of the detail editor, each on the editor canvas's command thread and
// needing no outline: DrawPolylineShape ("多段线"), DrawRectangleShape ("矩形", a base edge and
// a stretch), DrawReferenceLines ("绘制参照线", a chain of lines, one undo step each) and
// OffsetShape ("偏移", a parallel copy of a polyline, reference line or rectangle at the
// editor's offset distance on a picked side).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

// "选择要偏移的对象<%d>" and "在偏移侧指定一点<%d>" with the distance.
std::wstring OffsetPickPrompt(int distance);
std::wstring OffsetSidePrompt(int distance);
// A typed offset distance: the whole number at the start of the text, 0 when there is none (the
// copy then lies on the shape).
int TypedOffsetDistance(std::wstring_view text);

void DrawPolylineShape(sys::QuickDraw* canvas);
void DrawRectangleShape(sys::QuickDraw* canvas);
void DrawReferenceLines(sys::QuickDraw* canvas);
void OffsetShape(sys::QuickDraw* canvas);

} // namespace pellimor

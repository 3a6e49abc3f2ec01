// Editing a bar row by grips and typed labels, apart from the row: the move step a dragged
// change snaps to, the label id's decoding, a typed hook segment ("J90 300"), and the bar
// count a typed count and spec ("6C25") asks of a row.
#pragma once

#include <optional>
#include <string>

#include "tolvek/ui/text/typed_number.h"

namespace korvath {

// With a step s (0, 50 or 100) a value snaps to trunc(value / s) steps, plus one when its
// whole part leaves more than 0.49 s over (the remainder keeping the value's sign); with 0
// it is unchanged.
double SnapToMoveStep(double value, int step);

// A row label's id: item = id & 7; index = ((id >> 3) & 0x1FFFFF) - 1; point = id >> 24.
struct RowLabelId {
    int item = 0;
    int index = 0;
    int point = 0;
};
RowLabelId DecodeRowLabelId(unsigned id);

// A hook segment typed as an optional "J" with an angle (a sign and digits) and blanks, then
// a length, its leading number cut to whole millimetres; without the prefix the angle is -180,
// which keeps the segment's angle, and a length of 0 keeps the segment's length. A turn or a
// length past what a segment word keeps (at most 255 degrees either way, 4194303 mm either
// way) would spill into the word's other fields: refused on the prompt line, naming 角度 or
// 长度 and the range. None for a refusal, or when there is neither an angle prefix nor a
// non-zero length (nothing said).
struct HookSegmentText {
    double angle = -180.0;
    double length = 0.0;
};
inline constexpr ui::NumberField kHookTurnField{L"角度", -255.0, 255.0, 0, nullptr};
inline constexpr ui::NumberField kHookLengthField{L"长度", -4194303.0, 4194303.0, 0, L"mm"};
std::optional<HookSegmentText> ParseHookSegmentText(const std::wstring& text);

// Bars a row holds after a typed count: only rows of role above 4 follow a non-zero count.
int RowBarCountAfterText(int role, int typedCount, int barCount);

} // namespace korvath

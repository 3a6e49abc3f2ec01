/*
 * Turns grip positions, label ids and typed text into plain values without touching a row.
 */
#include "plugins/korvath/editor/row_text_edit.h"

#include <cmath>
#include <string_view>

#include "plugins/korvath/common/leading_number.h"
#include "plugins/korvath/common/range_refusal.h"

namespace korvath {

// With step 50, 124 leaves 24 over and gives 100, while 125 leaves 25, more than 24.5, and gives
// 150. A negative remainder never adds a step, so -130 goes to -100.
double SnapToMoveStep(double value, int step) {
    if (step == 0) {
        return value;
    }
    const double whole = std::trunc(value / step);
    const long long rest = static_cast<long long>(std::trunc(value)) % step;
    return (whole + (static_cast<double>(rest) > 0.49 * step ? 1.0 : 0.0)) * step;
}

// The id 0x0200000B gives item 3, index 0 and point 2. An index field of 0 decodes to -1.
RowLabelId DecodeRowLabelId(unsigned id) {
    RowLabelId r;
    r.item = static_cast<int>(id & 7u);
    r.index = static_cast<int>((id >> 3) & 0x1FFFFFu) - 1;
    r.point = static_cast<int>(id >> 24);
    return r;
}

std::optional<HookSegmentText> ParseHookSegmentText(const std::wstring& text) {
    std::wstring_view rest(text);
    HookSegmentText r;
    const bool hasAngle = !rest.empty() && (rest.front() == L'J' || rest.front() == L'j');
    if (hasAngle) {
        // The angle: a sign and digits right after the letter, then the blanks before the length.
        rest.remove_prefix(1);
        std::size_t end = 0;
        if (end < rest.size() && (rest[end] == L'-' || rest[end] == L'+')) ++end;
        while (end < rest.size() && rest[end] >= L'0' && rest[end] <= L'9') ++end;
        // Only the sign and digits are passed on, so in "J90 300" the length cannot run into the
        // angle.
        const int angle = LeadingInt(rest.substr(0, end));
        if (!FitsFieldAloud(kHookTurnField, angle)) return std::nullopt;
        r.angle = angle;
        rest.remove_prefix(end);
        while (!rest.empty() && rest.front() == L' ') rest.remove_prefix(1);
    }
    const int length = LeadingWholeNumber(rest);
    if (!FitsFieldAloud(kHookLengthField, length)) return std::nullopt;
    r.length = length;
    // An angle prefix makes a zero length acceptable, as the angle alone is then an edit.
    if (!hasAngle && r.length == 0.0) return std::nullopt;
    return r;
}

int RowBarCountAfterText(int role, int typedCount, int barCount) {
    return role > 4 && typedCount > 0 ? typedCount : barCount;
}

} // namespace korvath

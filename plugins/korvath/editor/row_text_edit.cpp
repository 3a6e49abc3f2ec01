#include "plugins/korvath/editor/row_text_edit.h"

#include <cmath>
#include <string_view>

#include "tolvek/sys/prompt/typed_number_aloud.h"

namespace korvath {

double SnapToMoveStep(double value, int step) {
    if (step == 0) {
        return value;
    }
    const double whole = std::trunc(value / step);
    const long long rest = static_cast<long long>(std::trunc(value)) % step;
    return (whole + (static_cast<double>(rest) > 0.49 * step ? 1.0 : 0.0)) * step;
}

RowLabelId DecodeRowLabelId(unsigned id) {
    RowLabelId r;
    r.item = static_cast<int>(id & 7u);
    r.index = static_cast<int>((id >> 3) & 0x1FFFFFu) - 1;
    r.point = static_cast<int>(id >> 24);
    return r;
}

std::optional<HookSegmentText> ParseHookSegmentText(const std::wstring& text) {
    const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\u3000'; };
    std::wstring_view rest(text);
    while (!rest.empty() && blank(rest.front())) rest.remove_prefix(1);
    HookSegmentText r;
    const bool hasAngle = !rest.empty() && (rest.front() == L'J' || rest.front() == L'j');
    if (hasAngle) {
        rest.remove_prefix(1);
        while (!rest.empty() && blank(rest.front())) rest.remove_prefix(1);
        std::size_t end = 0;
        while (end < rest.size() && !blank(rest[end])) ++end;
        const std::optional<double> angle = sys::ReadTypedNumberAloud(kHookTurnField, rest.substr(0, end));
        if (!angle) return std::nullopt;
        r.angle = *angle;
        rest.remove_prefix(end);
        while (!rest.empty() && blank(rest.front())) rest.remove_prefix(1);
        // "J90" alone turns the segment and keeps its length.
        if (rest.empty()) return r;
    }
    const std::optional<double> length = sys::ReadTypedNumberAloud(kHookLengthField, rest);
    if (!length) return std::nullopt;
    r.length = *length;
    if (!hasAngle && r.length == 0.0) return std::nullopt;
    return r;
}

int RowBarCountAfterText(int role, int typedCount, int barCount) {
    return role > 4 && typedCount > 0 ? typedCount : barCount;
}

} // namespace korvath

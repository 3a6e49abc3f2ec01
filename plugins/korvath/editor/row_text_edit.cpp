#include "plugins/korvath/editor/row_text_edit.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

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
    HookSegmentText r;
    const wchar_t* p = text.c_str();
    while (*p == L' ') {
        ++p;
    }
    bool hasAngle = false;
    if (*p == L'J' || *p == L'j') {
        ++p;
        wchar_t* end = nullptr;
        const double angle = std::wcstod(p, &end);
        if (end != p) {
            r.angle = angle;
            hasAngle = true;
            p = end;
        }
    }
    while (*p == L' ') {
        ++p;
    }
    wchar_t* end = nullptr;
    const double length = std::wcstod(p, &end);
    r.length = end != p ? length : 0.0;
    if (!hasAngle && r.length == 0.0) {
        return std::nullopt;
    }
    return r;
}

int RowBarCountAfterText(int role, int typedCount, int barCount) {
    return role > 4 && typedCount > 0 ? typedCount : barCount;
}

} // namespace korvath

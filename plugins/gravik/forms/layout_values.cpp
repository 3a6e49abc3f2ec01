#include "plugins/gravik/forms/layout_values.h"

#include <cmath>
#include <cwchar>
#include <vector>

namespace gravik {

namespace {

std::int32_t Clamped(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(v);
}

// What was typed, less the blanks around it, as a refusal quotes it.
std::wstring Trimmed(std::wstring_view text) {
    const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\u3000'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::wstring(text);
}

} // namespace

BoxEdit EditNumber(const ui::NumberField& field, std::wstring_view typed) {
    const ui::TypedNumber read = ui::ReadTypedNumber(field, typed);
    return BoxEdit{read.taken, read.taken ? Clamped(read.value) : 0, read.message};
}

BoxEdit EditThickness(std::wstring_view typed) {
    return EditNumber(kThicknessField, typed);
}

BoxEdit EditElevation(std::wstring_view typed) {
    // Read to the millimetre of a value in metres; a value of 9 or more is millimetres, and
    // whole ones.
    const ui::TypedNumber read = ui::ReadTypedNumber(kElevationField, typed);
    if (!read.taken) return BoxEdit{false, 0, read.message};
    if (std::fabs(read.value) < 9.0) return BoxEdit{true, Clamped(std::round(read.value * 1000.0)), read.message};
    ui::NumberField millimetres = kElevationField;
    millimetres.decimals = 0;
    const ui::TypedNumber whole = ui::ReadTypedNumber(millimetres, typed);
    return BoxEdit{true, Clamped(whole.value), whole.message};
}

OpeningSizeEdit EditOpeningSize(std::wstring_view typed) {
    constexpr double kMost = 2147483647.0;
    const ui::NumberField polygonOrDiameter{kOpeningSizeName, 0.0, kMost, 0, L"mm"};
    const ui::NumberField side{kOpeningSizeName, 1.0, kMost, 0, L"mm"};
    const std::size_t cut = typed.find_first_of(L"*xX");
    std::vector<ui::TypedNumber> parts;
    if (cut == std::wstring_view::npos) {
        parts.push_back(ui::ReadTypedNumber(polygonOrDiameter, typed));
    } else {
        parts.push_back(ui::ReadTypedNumber(side, typed.substr(0, cut)));
        parts.push_back(ui::ReadTypedNumber(side, typed.substr(cut + 1)));
    }
    OpeningSizeEdit edit;
    bool rounded = false;
    for (const ui::TypedNumber& part : parts) {
        if (!part.taken) {
            edit.message = std::wstring(kOpeningSizeName) + L" “" + Trimmed(typed) +
                           L"” 不是尺寸，请输入 0（绘制多边形）、直径，或 宽*高，各在 1～2147483647 之间";
            return edit;
        }
        rounded = rounded || !part.message.empty();
    }
    edit.taken = true;
    edit.width = Clamped(parts[0].value);
    edit.height = parts.size() > 1 ? Clamped(parts[1].value) : 0;
    edit.shown = std::to_wstring(edit.width) + (parts.size() > 1 ? L"*" + std::to_wstring(edit.height) : L"");
    if (rounded) edit.message = std::wstring(kOpeningSizeName) + L" " + Trimmed(typed) + L" 已取整为 " + edit.shown;
    return edit;
}

} // namespace gravik

#include "plugins/gravik/forms/layout_values.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <cwchar>

#include "tolvek/ui/text/half_width.h"

namespace gravik {

namespace {

std::int32_t Clamped(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(v);
}

// Away from zero by 0.501, then truncated.
std::int32_t Rounded(float v) {
    return Clamped(v >= 0.0f ? static_cast<double>(v) + 0.501 : static_cast<double>(v) - 0.501);
}

} // namespace

double ParseLeadingNumber(const wchar_t* text) {
    if (text == nullptr) return 0.0;
    while (*text == L' ' || *text == L'\t') ++text;
    double sign = 1.0;
    if (*text == L'+' || *text == L'-') {
        if (*text == L'-') sign = -1.0;
        ++text;
    }
    double value = 0.0;
    for (; *text >= L'0' && *text <= L'9'; ++text) value = value * 10.0 + (*text - L'0');
    if (*text == L'.') {
        double scale = 0.1;
        for (++text; *text >= L'0' && *text <= L'9'; ++text, scale *= 0.1) value += (*text - L'0') * scale;
    }
    return sign * value;
}

std::int32_t CorrectedThickness(const wchar_t* text) {
    float v = static_cast<float>(ParseLeadingNumber(text));
    if (v < 50.0f || v > 1000.0f) v = 100.0f;
    return Rounded(v);
}

std::int32_t CorrectedElevation(const wchar_t* text) {
    float v = static_cast<float>(ParseLeadingNumber(text));
    if (std::fabs(v) < 9.0f) v = v * 1000.0f;
    return Rounded(v);
}

ThicknessEdit EditThickness(const wchar_t* typed, std::int32_t previous) {
    const std::wstring text = ui::HalfWidthText(typed != nullptr ? typed : L"");
    // A number with an optional sign and decimals, blanks around it and "mm" after it.
    std::size_t i = text.find_first_not_of(L" \t");
    bool number = false;
    if (i != std::wstring::npos) {
        if (text[i] == L'+' || text[i] == L'-') ++i;
        std::size_t digits = 0;
        for (; i < text.size() && std::iswdigit(text[i]); ++i) ++digits;
        if (i < text.size() && text[i] == L'.')
            for (++i; i < text.size() && std::iswdigit(text[i]); ++i) ++digits;
        std::wstring rest = text.substr(std::min(i, text.size()));
        while (!rest.empty() && (rest.back() == L' ' || rest.back() == L'\t')) rest.pop_back();
        while (!rest.empty() && (rest.front() == L' ' || rest.front() == L'\t')) rest.erase(0, 1);
        number = digits > 0 && (rest.empty() || rest == L"mm" || rest == L"MM");
    }
    ThicknessEdit edit;
    if (!number) {
        edit.refused = true;
        edit.value = previous;
        edit.note = L"板厚只接受 50～1000 之间的数（毫米）：“" + std::wstring(typed != nullptr ? typed : L"") +
                    L"”不能采用，板厚仍为 " + std::to_wstring(previous);
        return edit;
    }
    const double typedValue = ParseLeadingNumber(text.c_str());
    edit.value = CorrectedThickness(text.c_str());
    if (!(typedValue >= 50.0 && typedValue <= 1000.0))
        edit.note = L"板厚 " + std::wstring(typed) + L" 不在 50～1000 之间，已取 " + std::to_wstring(edit.value);
    return edit;
}

std::int32_t TruncatedBoxValue(const wchar_t* text) {
    return Clamped(ParseLeadingNumber(text));
}

} // namespace gravik

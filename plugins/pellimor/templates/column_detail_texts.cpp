/*
 * Turns stored millimetre values into display texts and typed text back into millimetres. Both
 * directions take the end value from the caller.
 */
#include "plugins/pellimor/templates/column_detail_texts.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <iterator>

namespace pellimor {

std::wstring DetailElevationText(std::int32_t millimetres, std::int32_t endValue, const wchar_t* endText) {
    if (millimetres == endValue) return endText;
    wchar_t buffer[30] = {};
    std::swprintf(buffer, 30, L"%0.3f", millimetres * 0.001);
    return buffer;
}

std::optional<std::int32_t> DetailElevationFromText(const std::wstring& text, std::int32_t endValue) {
    const double mm = std::round(std::wcstod(text.c_str(), nullptr) * 1000.0);
    // Written as a negated range so that NaN, which wcstod gives for "nan", is refused too. The
    // cast below is undefined outside int32.
    if (!(mm >= -2147483648.0 && mm <= 2147483647.0)) return std::nullopt;
    const auto value = static_cast<std::int32_t>(mm);
    // "0.0004" also rounds to 0 but holds a "0", so it stays level 0.
    if (value == 0 && text.find(L'0') == std::wstring::npos) return endValue;
    return value;
}

std::wstring ColumnTypeName(std::uint8_t type) {
    static const wchar_t* const kNames[] = {L"无", L"构造柱(二次)", L"构造柱(一次)", L"框架柱", L"暗柱"};
    return type < std::size(kNames) ? kNames[type] : L"";
}

std::wstring DetailKeyText(const std::wstring& name, const std::wstring& bottomText, const std::wstring& topText) {
    return name + L" " + bottomText + L"\xFF5E" + topText;
}

} // namespace pellimor

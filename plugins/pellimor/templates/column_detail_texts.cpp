#include "plugins/pellimor/templates/column_detail_texts.h"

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

std::wstring ColumnTypeName(std::uint8_t type) {
    static const wchar_t* const kNames[] = {L"无", L"构造柱(二次)", L"构造柱(一次)", L"框架柱", L"暗柱"};
    return type < std::size(kNames) ? kNames[type] : L"";
}

std::wstring DetailKeyText(const std::wstring& name, const std::wstring& bottomText, const std::wstring& topText) {
    return name + L" " + bottomText + L"\xFF5E" + topText;
}

} // namespace pellimor

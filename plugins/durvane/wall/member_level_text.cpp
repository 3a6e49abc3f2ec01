#include "plugins/durvane/wall/member_level_text.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <sstream>

namespace durvane {

namespace {

// Metres read from the start of the text (0 without a number) as whole millimetres, truncated
// toward zero and kept in the int range.
std::int32_t Millimetres(const std::wstring& text) {
    const double metres = std::wcstod(text.c_str(), nullptr);
    const double mm = std::trunc(metres * 1000.0);
    if (std::isnan(mm)) return 0;
    return static_cast<std::int32_t>(std::clamp(mm, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

} // namespace

std::wstring MemberLevelText(std::int32_t offset, std::int32_t absolute) {
    std::wostringstream out;
    if (offset == 0)
        out << L"随层";
    else
        out << offset * 0.001;
    out << L"(" << absolute * 0.001 << L")";
    return out.str();
}

std::int32_t EditedLevelOffset(const std::wstring& text, std::int32_t current, std::int32_t base) {
    const std::size_t bracket = text.find(L'(');
    if (bracket == std::wstring::npos) return text == L"随层" ? 0 : Millimetres(text);
    const std::int32_t before = Millimetres(text.substr(0, bracket));
    if (before != current) return before;
    const long long offset = static_cast<long long>(Millimetres(text.substr(bracket + 1))) - base;
    return static_cast<std::int32_t>(std::clamp<long long>(offset, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

} // namespace durvane

#include "host/project/floor_edit_rules.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <regex>

namespace floor_rules {
namespace {

std::wstring Trim(const std::wstring& text) {
    std::size_t first = 0;
    while (first < text.size() && std::iswspace(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && std::iswspace(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// The whole text (surrounding white space aside) as a finite decimal number.
std::optional<double> ReadNumber(const std::wstring& text) {
    const std::wstring trimmed = Trim(text);
    if (trimmed.empty()) return std::nullopt;
    wchar_t* end = nullptr;
    const double value = std::wcstod(trimmed.c_str(), &end);
    if (end != trimmed.c_str() + trimmed.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> TruncatedInt32(double value) {
    const double truncated = std::trunc(value);
    if (truncated < std::numeric_limits<std::int32_t>::min() || truncated > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(truncated);
}

// The name with the first match of the pattern's number counted up by one.
std::wstring CountUp(const std::wstring& name, const std::wregex& pattern) {
    std::wsmatch match;
    if (!std::regex_search(name, match, pattern)) return name;
    // A number too long to count up stays as it is rather than overflowing.
    const std::wstring digits = match[1].str();
    if (digits.size() > 9) return name;
    const long next = std::wcstol(digits.c_str(), nullptr, 10) + 1;
    return match.prefix().str() + std::to_wstring(next) + match[2].str() + match.suffix().str();
}

} // namespace

int CellKind(bool mainBuilding, int floorCount, int column, int row) {
    const int bottomRow = floorCount - 1;
    switch (column) {
    case kElevationColumn:
        if (!mainBuilding || floorCount <= 1) return 1;
        if (row == bottomRow) return 0;
        return row == bottomRow - 1 ? 1 : -1;
    case kHeightColumn:
    case kCountColumn:
        return mainBuilding && floorCount > 1 && row == bottomRow ? 0 : 1;
    default:
        return 1;
    }
}

std::optional<std::wstring> AcceptFloorName(const std::wstring& text) {
    std::wstring name = Trim(text);
    if (name.empty() || name.size() > kMaxFloorNameLength) return std::nullopt;
    return name;
}

std::optional<std::int32_t> ReadElevation(const std::wstring& text) {
    const std::optional<double> metres = ReadNumber(text);
    if (!metres) return std::nullopt;
    return TruncatedInt32(*metres * 1000.0);
}

std::optional<std::int32_t> ReadStoreyHeight(const std::wstring& text) {
    const std::optional<double> value = ReadNumber(text);
    if (!value || *value <= 0.0) return std::nullopt;
    const double millimetres = *value < 20.0 ? *value * 1000.0 : *value;
    const std::optional<std::int32_t> height = TruncatedInt32(millimetres);
    // The stored field is a signed 16-bit number: taller storeys are refused.
    if (!height || *height <= 100 || *height > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    return height;
}

std::optional<std::int32_t> ReadStoreyCount(const std::wstring& text) {
    const std::optional<double> value = ReadNumber(text);
    if (!value) return std::nullopt;
    const std::optional<std::int32_t> count = TruncatedInt32(*value);
    if (!count || *count < 1 || *count > 50) return std::nullopt;
    return count;
}

std::wstring NextFloorName(const std::wstring& topFloorName) {
    static const std::wregex pattern(L"(\\d+)([层F])", std::regex::ECMAScript);
    return CountUp(topFloorName, pattern);
}

std::wstring NextBuildingName(const std::wstring& lastBuildingName) {
    static const std::wregex pattern(L"(\\d+)([号#])", std::regex::ECMAScript);
    return CountUp(lastBuildingName, pattern);
}

std::wstring UpperAscii(std::wstring text) {
    for (wchar_t& c : text) {
        if (c < 128 && c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    }
    return text;
}

std::wstring NormaliseBuildingName(const std::wstring& text) {
    std::wstring name = text.substr(0, 255);
    const std::size_t first = name.find_first_not_of(L' ');
    if (first == std::wstring::npos) return {};
    const std::size_t last = name.find_last_not_of(L' ');
    return UpperAscii(name.substr(first, last - first + 1));
}

} // namespace floor_rules

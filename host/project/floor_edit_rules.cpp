#include "host/project/floor_edit_rules.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <regex>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace floor_rules {
namespace {

std::wstring Trim(const std::wstring& text) {
    std::size_t first = 0;
    while (first < text.size() && std::iswspace(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && std::iswspace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// A storey height typed below this is metres.
constexpr double kMetresBelow = 20.0;
// A storey height is taken above this many millimetres.
constexpr int kLeastHeight = 100;
constexpr int kLeastCount = 1;
constexpr int kMostCount = 50;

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

std::optional<std::int32_t> ReadElevation(const std::wstring& text, std::int64_t leastMillimetres) {
    const std::optional<int> millimetres = sys::CutToMillimetres(sys::ReadTypedDecimal(text));
    if (!millimetres || *millimetres < leastMillimetres) return std::nullopt;
    return *millimetres;
}

std::optional<std::int32_t> ReadStoreyHeight(const std::wstring& text) {
    const double typed = sys::ReadTypedDecimal(text);
    if (!(typed > 0.0)) return std::nullopt;
    const double millimetres = typed < kMetresBelow ? *sys::CutToMillimetres(typed) : std::trunc(typed);
    // The storey height is kept in 16 bits: a taller one would wrap.
    if (millimetres <= kLeastHeight || millimetres > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(millimetres);
}

std::optional<std::int32_t> ReadStoreyCount(const std::wstring& text) {
    const double count = std::trunc(sys::ReadTypedDecimal(text));
    if (count < kLeastCount || count > kMostCount) return std::nullopt;
    return static_cast<std::int32_t>(count);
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

#include "plugins/gravik/forms/layout_values.h"

#include <cmath>
#include <cwchar>
#include <limits>
#include <regex>
#include <string>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace gravik {

namespace {

constexpr float kMetresBelow = 9.0f;
constexpr float kThinnestBox = 50.0f, kThickestBox = 1000.0f, kThicknessFallback = 100.0f;
constexpr std::size_t kShortestSize = 3, kLongestShortMatch = 4;

// Rounded by 0.501 away from zero, then cut; nothing past the int's range.
std::optional<std::int32_t> Rounded(float v) {
    return sys::CutToInt32(v >= 0 ? static_cast<double>(v) + 0.501 : static_cast<double>(v) - 0.501);
}

std::int32_t Held(long long v) {
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

} // namespace

std::optional<std::int32_t> CorrectedThickness(std::wstring_view typed) {
    float v = static_cast<float>(sys::ReadImeDecimal(typed));
    if (v < kThinnestBox || v > kThickestBox) v = kThicknessFallback;
    return Rounded(v);
}

std::optional<std::int32_t> CorrectedElevation(std::wstring_view typed) {
    float v = static_cast<float>(sys::ReadImeDecimal(typed));
    if (std::fabs(v) < kMetresBelow) v *= 1000.0f;
    return Rounded(v);
}

std::optional<std::int32_t> BoxNumber(std::wstring_view typed) {
    return sys::CutToInt32(sys::ReadImeDecimal(typed));
}

OpeningSize ParseOpeningSize(std::wstring_view text) {
    OpeningSize size;
    if (text.size() >= kShortestSize) {
        static const std::wregex pattern(L"(\\d+)([*xX])?(\\d+)?");
        const std::wstring whole(text);
        std::wsmatch m;
        if (std::regex_search(whole, m, pattern) && static_cast<std::size_t>(m.length(0)) > kLongestShortMatch) {
            size.width = Held(std::wcstoll(m[1].str().c_str(), nullptr, 10));
            size.height = m[3].matched ? Held(std::wcstoll(m[3].str().c_str(), nullptr, 10)) : 0;
            return size;
        }
    }
    size.width = sys::CutToInt32(sys::ReadImeDecimal(text)).value_or(0);
    return size;
}

} // namespace gravik

#include "plugins/gravik/common/leading_number.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <string>

namespace gravik {

namespace {

// A product this near a whole number of millimetres is that number: the binary error of a
// typed decimal is far smaller.
constexpr double kWholeMillimetreNoise = 1e-6;

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f' || c == L'\u3000';
}

} // namespace

std::int32_t LeadingInt(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
    constexpr long long kPast = static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1;
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        value = std::min(kPast, value * 10 + (text[i] - L'0'));
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

bool BeginsWithNumber(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) ++i;
    return i < text.size() && text[i] >= L'0' && text[i] <= L'9';
}

double LeadingDecimal(std::wstring_view text) {
    // The conversion reads up to a terminator: the view is copied to give it one.
    std::wstring copy(text);
    for (wchar_t& c : copy)
        if (c == L'\u3000') c = L' ';
    const double value = std::wcstod(copy.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

std::optional<std::int32_t> CutToInt32(double value) {
    const double cut = std::trunc(value);
    if (!(cut >= std::numeric_limits<std::int32_t>::min() && cut <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(cut);
}

std::optional<std::int32_t> MetresToMillimetres(double metres) {
    double millimetres = metres * 1000.0;
    const double whole = std::round(millimetres);
    if (std::fabs(millimetres - whole) < kWholeMillimetreNoise) millimetres = whole;
    return CutToInt32(millimetres);
}

} // namespace gravik

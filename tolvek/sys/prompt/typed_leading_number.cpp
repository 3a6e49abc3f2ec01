/*
 * Reads numbers off the front of typed text in layers: the C library converts a terminated copy,
 * and the narrower readings filter or clamp what the wider ones return. The input-method readings
 * differ only in blanking U+3000 first. The two cuts at the end take a number already read and
 * answer nothing when it does not fit.
 */
#include "tolvek/sys/prompt/typed_leading_number.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <string>

namespace sys {

namespace {

// A product this near a whole number of millimetres is that number: the binary error of a
// typed decimal is far smaller.
constexpr double kWholeMillimetreNoise = 1e-6;

bool IsImeBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f' || c == L'\u3000';
}

// The text with the ideographic space made a plain blank, which the C library's conversions
// skip.
std::wstring Blanked(std::wstring_view text) {
    std::wstring copy(text);
    for (wchar_t& c : copy)
        if (c == L'\u3000') c = L' ';
    return copy;
}

} // namespace

double ReadTypedDecimalAsConverted(std::wstring_view text) {
    // A view need not end in a zero, which wcstod relies on to stop, hence the copy.
    const std::wstring copy(text);
    return std::wcstod(copy.c_str(), nullptr);
}

double ReadTypedDecimal(std::wstring_view text) {
    const double value = ReadTypedDecimalAsConverted(text);
    return std::isfinite(value) ? value : 0.0;
}

double ReadTypedDecimal(const wchar_t* text) {
    return text != nullptr ? ReadTypedDecimal(std::wstring_view(text)) : 0.0;
}

std::int64_t ReadTypedLeadingInteger(std::wstring_view text) {
    const std::wstring copy(text);
    return static_cast<std::int64_t>(std::wcstoll(copy.c_str(), nullptr, 10));
}

std::int32_t ReadTypedLeadingInt32(std::wstring_view text) {
    // Clamped while still 64 bits wide; narrowing first would turn 2147483648 into a negative
    // number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(ReadTypedLeadingInteger(text),
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ReadTypedLeadingInt32(const wchar_t* text) {
    return text != nullptr ? ReadTypedLeadingInt32(std::wstring_view(text)) : 0;
}

std::int32_t ReadImeLeadingInt32(std::wstring_view text) {
    return ReadTypedLeadingInt32(Blanked(text));
}

double ReadImeDecimal(std::wstring_view text) {
    return ReadTypedDecimal(Blanked(text));
}

bool BeginsWithNumber(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsImeBlank(text[i]))
        ++i;
    // At most one sign is passed over and a digit must follow at once, so "- 5" and ".5" both
    // answer false.
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) ++i;
    return i < text.size() && text[i] >= L'0' && text[i] <= L'9';
}

std::int32_t ReadTypedWhole(const wchar_t* text, std::int32_t low, std::int32_t high) {
    // ReadTypedDecimal has already turned infinity and NaN into 0, so the comparisons below order
    // every value, and the cast is reached only strictly between low and high.
    const double value = std::trunc(text != nullptr ? ReadTypedDecimal(std::wstring_view(text)) : 0.0);
    if (value <= low) return low;
    if (value >= high) return high;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> CutToInt32(double value) {
    const double cut = std::trunc(value);
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // Testing the cut value lets 2147483647.9 through as 2147483647.
    if (!(cut >= std::numeric_limits<std::int32_t>::min() && cut <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(cut);
}

std::optional<int> CutToMillimetres(double metres) {
    double millimetres = metres * 1000.0;
    const double whole = std::round(millimetres);
    // Must come before the cut: 2009.9999999999998 snaps to 2010, while 123.9 is too far from 124
    // and is still cut to 123.
    if (std::fabs(millimetres - whole) < kWholeMillimetreNoise) millimetres = whole;
    millimetres = std::trunc(millimetres);
    if (!(millimetres >= -2147483648.0 && millimetres <= 2147483647.0)) return std::nullopt;
    return static_cast<int>(millimetres);
}

} // namespace sys

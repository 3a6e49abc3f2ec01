/*
 * Skips blanks, then gathers digits in an unsigned value that stops growing once it passes the
 * signed 64-bit maximum.
 */
#include "plugins/haldric/common/leading_digits.h"

#include <cstdint>
#include <limits>

namespace haldric {

namespace {

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

} // namespace

std::int64_t LeadingDigits(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    constexpr std::uint64_t kMost = std::numeric_limits<std::int64_t>::max();
    std::uint64_t value = 0;
    // Tested before multiplying, so nothing wraps; kMost + 1 marks overflow, and every further
    // digit leaves that mark in place.
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        value = value > (kMost - (text[i] - L'0')) / 10 ? kMost + 1 : value * 10 + (text[i] - L'0');
    return value > kMost ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(value);
}

} // namespace haldric

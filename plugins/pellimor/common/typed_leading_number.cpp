/*
 * Reads numbers from the start of typed text through the C library, which skips blanks and stops
 * at the first character that does not fit. A null text counts as no number throughout.
 */
#include "plugins/pellimor/common/typed_leading_number.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <limits>

namespace pellimor {

double LeadingNumber(const wchar_t* text) {
    if (text == nullptr) return 0.0;
    const double value = std::wcstod(text, nullptr);
    return std::isfinite(value) ? value : 0.0;
}

std::int32_t LeadingInteger(const wchar_t* text) {
    if (text == nullptr) return 0;
    const long long value = std::wcstoll(text, nullptr, 10);
    // wcstoll stops at the ends of long long on overflow, so even a longer run of digits lands in
    // one of these two tests.
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int32_t LeadingWhole(const wchar_t* text, std::int32_t low, std::int32_t high) {
    // Limited while still a double, because casting one beyond int32 is undefined. With 1..10,
    // "12.9" gives 10 and "0.9" gives 1.
    const double value = std::trunc(LeadingNumber(text));
    if (value <= low) return low;
    if (value >= high) return high;
    return static_cast<std::int32_t>(value);
}

bool StartsWithNumber(const wchar_t* text) {
    if (text == nullptr) return false;
    while (std::iswspace(*text))
        ++text;
    if (*text == L'+' || *text == L'-') ++text;
    if (*text == L'.') ++text;
    return *text >= L'0' && *text <= L'9';
}

} // namespace pellimor

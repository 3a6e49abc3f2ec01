/*
 * Reads decimal digits from the start of a text and reports how many characters they took.
 */
#include "plugins/korvath/specs/spec_text.h"

namespace korvath {

int ParseBoundedDigits(std::wstring_view text, int limit, int* value)
{
    std::size_t i = 0;
    int significant = 0;
    int v = *value;
    while (significant < limit && IsDigitChar(CharAt(text, i))) {
        const int digit = CharAt(text, i) - L'0';
        // From a *value of 0, "0012345" with a limit of 3 gives 123 and 5 characters read.
        if (v != 0 || digit != 0) ++significant;
        v = v * 10 + digit;
        ++i;
    }
    *value = v;
    return static_cast<int>(i);
}

int ParseDigitRun(std::wstring_view text, std::uint32_t cap, std::uint32_t* value)
{
    std::size_t i = 0;
    std::uint32_t v = 0;
    while (IsDigitChar(CharAt(text, i))) {
        v = v * 10 + static_cast<std::uint32_t>(CharAt(text, i) - L'0');
        // Once at cap + 1 the value stays there, while the remaining digits are still counted.
        if (v > cap) v = cap + 1;
        ++i;
    }
    *value = v;
    return static_cast<int>(i);
}

} // namespace korvath

#include "plugins/korvath/foundation/second_tier_text.h"

#include <algorithm>
#include <climits>

namespace korvath {

namespace {

// An optional "-", then an optional "+", then decimal digits; 0 when no digit follows. No
// blank is skipped. A run of digits past what an int holds stays at its end: such a step is
// longer than any side, so the block ignores it as it ignores every step that does not fit.
int LeadingStep(std::wstring_view text) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == L'-';
    if (negative) ++i;
    if (i < text.size() && text[i] == L'+') ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - L'0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

} // namespace

SecondTierText ReadSecondTierText(std::wstring_view typed) {
    SecondTierText read;
    read.symmetric = !typed.empty() && typed[0] == L'=';
    read.both = typed.size() > 1 && typed[1] == L'=';
    typed.remove_prefix(std::min<std::size_t>(typed.size(), (read.symmetric ? 1 : 0) + (read.both ? 1 : 0)));
    read.value = LeadingStep(typed);
    return read;
}

} // namespace korvath

#include "plugins/korvath/beam/counted_bar_spec.h"

#include <algorithm>

#include "plugins/korvath/specs/rebar_spec_n.h"
#include "plugins/korvath/specs/spec_text.h"

namespace korvath {

namespace {

constexpr int kMaxMultiplier = 10;
constexpr int kMinMultiplier = 2;

// The times sign as the old GBK-coded texts carry it, besides the ones the notation knows.
constexpr wchar_t kGbkTimesSign = static_cast<wchar_t>(0xA1C1);

} // namespace

bool ParseCountedBarSpec(std::wstring_view text, notation::DiagonalBarSpec* record)
{
    if (notation::ParseDiagonalBarSpec(text, record) != 0) return true;

    std::size_t first = 0;
    while (first < text.size() && !IsDigitChar(text[first])) ++first;
    if (first >= text.size() || first + 3 >= text.size()) return false;

    RebarSpecN bars;
    const int read = RebarSpecN::ParseCount(text.substr(first), &bars);
    if (read == 0) return false;

    int multiplier = 0;
    std::size_t i = first + static_cast<std::size_t>(read);
    const wchar_t sign = CharAt(text, i);
    if (IsTimesSign(sign) || sign == kGbkTimesSign) {
        // Every digit counts; the cap keeps a long run from overflowing.
        for (++i; i < text.size() && IsDigitChar(text[i]); ++i) {
            multiplier = std::min(multiplier * 10 + (text[i] - L'0'), kMaxMultiplier);
        }
    }
    record->bars = bars;
    record->SetMultiplier(std::max(multiplier, kMinMultiplier));
    return true;
}

} // namespace korvath

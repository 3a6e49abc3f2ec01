/*
 * Turns rule conditions into a distance that callers can rank, and brings typed conditions into
 * the form that this evaluation reads. ConditionDistance takes the sign, then an optional "=",
 * then a number, and ignores what follows the digits, so an entry may carry further text behind
 * its condition. NormalizeConditionText changes characters without checking that the result is a
 * condition. Neither function keeps state.
 */
#include "plugins/korvath/rules/condition_text.h"

#include <cstdint>
#include <optional>

namespace korvath {

namespace {

// The signed decimal number at the start of `text`; none without digits. Long digit runs
// saturate instead of overflowing: they come from typed and stored texts.
std::optional<std::int64_t> ReadNumber(std::wstring_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
    std::int64_t v = 0;
    const std::size_t first = i;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        // Once past ten billion, further digits are consumed but not added; the value is already
        // beyond any int it is compared with, so the outcome stays right.
        if (v < 10'000'000'000LL) v = v * 10 + (text[i] - L'0');
    }
    if (i == first) return std::nullopt;
    return negative ? -v : v;
}

int Clamp(std::int64_t distance)
{
    // A met condition must never read as one not met.
    return distance >= kConditionNotMet ? kConditionNotMet - 1 : static_cast<int>(distance);
}

} // namespace

int ConditionDistance(int value, std::wstring_view condition)
{
    if (condition.empty()) return kConditionNotMet;
    const wchar_t sign = condition[0];
    std::wstring_view rest = condition.substr(1);
    const bool orEqual = !rest.empty() && rest[0] == L'=';
    // The "=" is skipped after every sign but changes the result for "<" and ">" only.
    if (orEqual) rest.remove_prefix(1);
    const std::optional<std::int64_t> bound = ReadNumber(rest);
    if (!bound) return kConditionNotMet;
    const std::int64_t v = *bound;
    const std::int64_t x = value;
    switch (sign) {
    case L'≤':
        return x <= v ? Clamp(v - x) : kConditionNotMet;
    case L'<':
    case L'＜':
        // "<500" gives 1 for 499 and is not met by 500, while "<=500" gives 0 for 500.
        return (x < v || (x == v && orEqual)) ? Clamp(v - x) : kConditionNotMet;
    case L'>':
    case L'＞':
        return (x > v || (x == v && orEqual)) ? Clamp(x - v) : kConditionNotMet;
    case L'≥':
        return x >= v ? Clamp(x - v) : kConditionNotMet;
    case L'=':
        return x == v ? 0 : kConditionNotMet;
    default:
        return kConditionNotMet;
    }
}

std::wstring NormalizeConditionText(std::wstring_view text)
{
    constexpr std::size_t kCapacity = 255;
    std::wstring out;
    // Each pass writes one character, so the limit counts output and a two-character sign is never
    // cut in half.
    for (std::size_t i = 0; i < text.size() && out.size() < kCapacity; ++i) {
        const wchar_t c = text[i];
        const wchar_t next = i + 1 < text.size() ? text[i + 1] : L'\0';
        const bool nextIsEqual = next == L'=' || next == L'＝';
        if ((c == L'>' || c == L'＞') && nextIsEqual) {
            out += L'≥';
            ++i;
        } else if ((c == L'<' || c == L'＜') && nextIsEqual) {
            // Full-width forms of "<=" too: left as they were, no value would meet them.
            out += L'≤';
            ++i;
        } else if (c == L'等' && next == L'于') {
            out += L'=';
            ++i;
        } else if ((c >= L'０' && c <= L'９') || (c >= L'Ａ' && c <= L'Ｚ') || (c >= L'ａ' && c <= L'ｚ')) {
            // Full-width forms lie 0xFEE0 above their ASCII characters: U+FF10 becomes U+0030, the
            // digit 0.
            out += static_cast<wchar_t>(c - 0xFEE0);
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace korvath

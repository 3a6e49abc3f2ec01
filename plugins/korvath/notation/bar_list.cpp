/*
 * Measures bar lists and elevation tokens by scanning a text from left to right. The parsers
 * answer the characters read, with 0 for no match, so a larger form is measured by adding up its
 * parts: ScanBarList builds on ParseBarGroup and ParseRowNote, and FindFirstBarList tries it at
 * successive positions. No state is kept between calls.
 */
#include "plugins/korvath/notation/bar_list.h"

#include "plugins/korvath/common/text_characters.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "plugins/korvath/specs/spec_text.h"

namespace korvath::notation {

namespace {

constexpr std::size_t kListCapacity = 199;

std::size_t ParseCountAt(std::wstring_view text, std::size_t at)
{
    // substr throws when the start lies past the end, so that case answers 0; a start exactly at
    // the end gives an empty view.
    if (at > text.size()) return 0;
    RebarSpecN bars;
    return static_cast<std::size_t>(RebarSpecN::ParseCount(text.substr(at), &bars));
}

std::size_t DigitsAt(std::wstring_view text, std::size_t at, int limit)
{
    if (at > text.size()) return 0;
    int value = 0;
    return static_cast<std::size_t>(ParseBoundedDigits(text.substr(at), limit, &value));
}

} // namespace

std::size_t ParseLegCount(std::wstring_view text, int* legs)
{
    if (!IsOpeningBracket(CharAt(text, 0))) return 0;
    int value = 0;
    const std::size_t n = static_cast<std::size_t>(ParseBoundedDigits(text.substr(1), 2, &value));
    if (n == 0 || !IsClosingBracket(CharAt(text, 1 + n))) return 0;
    *legs = value;
    return n + 2;
}

std::size_t ParseRowNote(std::wstring_view text)
{
    if (!IsOpeningBracket(CharAt(text, 0))) return 0;
    std::size_t i = 1;
    if (CharAt(text, i) == L'-') ++i;
    const std::size_t n = DigitsAt(text, i, 2);
    if (n == 0 || !IsClosingBracket(CharAt(text, i + n))) return 0;
    return i + n + 1;
}

// In "2C25+(2C12)" the first spec takes 4 characters, the plus and the bracket move on to 6, the
// second spec ends at 10 and its closing bracket makes the length 11.
std::size_t ParseBarGroup(std::wstring_view text)
{
    std::size_t i = 0;
    const bool open = CharAt(text, 0) == L'(';
    if (open) ++i;
    const std::size_t n = ParseCountAt(text, i);
    if (n == 0) return 0;
    i += n;
    // Taken only when the group opened its own bracket, so the end of an enclosing pair stays
    // outside the length.
    if (open && IsClosingBracket(CharAt(text, i))) ++i;
    while (CharAt(text, i) == L'+') {
        std::size_t j = i + 1;
        const bool inner = CharAt(text, j) == L'(';
        if (inner) ++j;
        const std::size_t m = ParseCountAt(text, j);
        // i still stands before the plus here, so a plus with no spec after it is not counted.
        if (m == 0) break;
        j += m;
        if (inner && IsClosingBracket(CharAt(text, j))) ++j;
        i = j;
    }
    return i;
}

std::size_t ScanBarList(std::wstring_view text)
{
    const std::size_t first = ParseBarGroup(text);
    if (first == 0) return 0;
    std::size_t i = first;
    bool more = false;
    for (;;) {
        if (CharAt(text, i) == L'/') {
            const std::size_t n = ParseBarGroup(text.substr(i + 1));
            if (n == 0) break;
            i += 1 + n;
            more = true;
            continue;
        }
        std::size_t j = i;
        while (CharAt(text, j) == L' ') ++j;
        const std::size_t rows = DigitsAt(text, j, 3);
        // Digits count as a row split only with "(" or "/" behind them. In "4C25 200x500" an "x"
        // follows the 200 and the list ends after 4 characters; in "6C25 4/2" the split is taken
        // and the length is 8.
        if (rows != 0 && (CharAt(text, j + rows) == L'(' || CharAt(text, j + rows) == L'/')) {
            j += rows;
            j += ParseRowNote(text.substr(j));
            while (CharAt(text, j) == L'/') {
                ++j;
                j += DigitsAt(text, j, 3);
                j += ParseRowNote(text.substr(j));
            }
            return j;
        }
        const std::size_t note = ParseRowNote(text.substr(i));
        if (note == 0) break;
        i += note;
        more = true;
    }
    return more ? i : first;
}

std::wstring FindFirstBarList(std::wstring_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n = ScanBarList(text.substr(i));
        if (n != 0) return std::wstring(text.substr(i, n < kListCapacity ? n : kListCapacity));
    }
    return {};
}

std::size_t ParseElevationToken(std::wstring_view text, wchar_t before, int* millimetres)
{
    const wchar_t sign = CharAt(text, 0);
    if (sign != L'+' && sign != L'-') return 0;
    int metres = 0;
    std::size_t i = 1;
    const std::size_t n = static_cast<std::size_t>(ParseBoundedDigits(text.substr(1), 2, &metres));
    if (n == 0) return 0;
    i += n;
    bool point = false;
    int fraction = 0;
    if (CharAt(text, i) == L'.' || CharAt(text, i) == L'\u3002') {
        point = true;
        ++i;
        int digits = 0;
        for (; digits < 3 && IsDigitChar(CharAt(text, i)); ++digits, ++i)
            fraction = fraction * 10 + (text[i] - L'0');
        // Short fractions are padded to millimetres: "+3.5" gives 3 * 1000 + 500 = 3500.
        for (; digits < 3; ++digits) fraction *= 10;
    }
    if (!point && before == L'(' && CharAt(text, i) == L')') return 0;
    const int value = metres * 1000 + fraction;
    if (value == 0 && !point) return 0;
    *millimetres = sign == L'-' ? -value : value;
    return i;
}

} // namespace korvath::notation

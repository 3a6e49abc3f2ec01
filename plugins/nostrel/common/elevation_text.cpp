/*
 * Writes and reads the level texts of the property pane. Formatting joins an offset and the
 * absolute level it leads to; parsing splits the text at the bracket, reads both parts through
 * ReadMetreText and decides in ParseElevation which of them sets the stored offset. Both public
 * parsers share that function and differ in whether an unchanged absolute level is applied.
 */
#include "plugins/nostrel/common/elevation_text.h"

#include <cstdint>
#include <cwchar>
#include <limits>

#include "plugins/nostrel/common/floor_levels.h"

namespace nostrel {

namespace {

// Room of the row's text as it is read: offset and bracketed level together.
constexpr std::size_t kElevationText = 29;

// Whole metres get one decimal, other values three: 3000 gives "3.0" and -50 gives "-0.050".
std::wstring Metres(long long mm) {
    wchar_t buffer[32] = {};
    if (mm % 1000 == 0)
        std::swprintf(buffer, 32, L"%lld.0", mm / 1000);
    else
        std::swprintf(buffer, 32, L"%.3f", mm / 1000.0);
    return buffer;
}

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}
// The ideographic full stop and, below, the full-width brackets are accepted beside the ASCII
// signs.
bool IsPoint(wchar_t c) {
    return c == L'.' || c == L'\u3002';
}
bool IsClosing(wchar_t c) {
    return c == L')' || c == L'\uFF09';
}
bool IsOpening(wchar_t c) {
    return c == L'(' || c == L'\uFF08';
}

bool HasDigit(std::wstring_view text) {
    for (wchar_t c : text)
        if (IsDigit(c)) return true;
    return false;
}

int Saturated(long long v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// A length in metres or millimetres: blanks and "+" skipped, a "-" makes it negative; digits,
// one point, at most three decimals (cut). With a point, or a whole part below 10, metres;
// otherwise millimetres. False without a digit.
bool ReadMetreText(std::wstring_view text, int* value) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'+'))
        ++i;
    const bool negative = i < text.size() && text[i] == L'-';
    if (negative) ++i;
    long long whole = 0;
    int fraction = 0;
    int places = 0;
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (IsDigit(c)) {
            digit = true;
            if (!point) {
                // Digits stop being added once the int range is reached, so the later
                // multiplication by 1000 fits a long long and Saturated does the clamping.
                if (whole < std::numeric_limits<int>::max()) whole = whole * 10 + (c - L'0');
            } else if (places < 3) {
                fraction = fraction * 10 + (c - L'0');
                ++places;
            }
        } else if (IsPoint(c) && !point) {
            point = true;
        } else {
            // Reading ends at the first other character, so "3.0m" still gives 3000.
            break;
        }
    }
    if (!digit) return false;
    // Pads the decimals to millimetres: "3.5" has fraction 5 after one place, which becomes 500
    // and gives 3500.
    for (; places < 3; ++places)
        fraction *= 10;
    // "9" is 9000 mm and "10" is 10 mm, but "10." is 10000 mm because of its point.
    const long long mm = point || whole < 10 ? whole * 1000 + fraction : whole;
    *value = Saturated(negative ? -mm : mm);
    return true;
}

bool ParseElevation(std::wstring_view text, int* stored, bool always, int currentAbsolute, int reference) {
    std::wstring whole(text.substr(0, kElevationText));
    if (whole.empty()) whole = L"0";
    std::wstring offsetText = whole;
    std::wstring absoluteText;
    std::size_t open = 0;
    while (open < whole.size() && !IsOpening(whole[open]))
        ++open;
    const bool bracket = open < whole.size();
    if (bracket) {
        offsetText = whole.substr(0, open);
        absoluteText = whole.substr(open + 1);
        std::size_t close = 0;
        while (close < absoluteText.size() && !IsClosing(absoluteText[close]))
            ++close;
        absoluteText.resize(close);
    }
    int offset = 0;
    // The offset stays 0 and the rest, stripped of brackets, is the absolute level, so the
    // brackets may be left out after this word.
    if (whole.starts_with(L"随层")) {
        absoluteText.clear();
        for (wchar_t c : whole.substr(2))
            if (!IsOpening(c) && !IsClosing(c)) absoluteText.push_back(c);
    } else if (HasDigit(offsetText)) {
        ReadMetreText(offsetText, &offset);
    } else if (!bracket) {
        return false;
    }
    // An edited offset settles the result and the bracket is ignored. With -50 stored and a
    // reference of 3000, "-0.050(2.900)" keeps its offset, so the bracket decides and stores -100.
    if (offset != *stored) {
        *stored = offset;
        return true;
    }
    int absolute = 0;
    if (!ReadMetreText(absoluteText, &absolute)) return true;
    // An absolute level that was not edited must not overwrite the stored offset.
    if (!always && absolute == currentAbsolute) return true;
    *stored = Saturated(static_cast<long long>(absolute) - reference);
    return true;
}

} // namespace

std::wstring FormatElevationText(int offset, int floorTop) {
    // The sum is formed in long long, so two large ints cannot overflow.
    return (offset == 0 ? std::wstring(L"随层") : Metres(offset)) + L"(" + Metres(static_cast<long long>(offset) + floorTop) + L")";
}

std::wstring FormatTopElevationText(int offset) { return FormatElevationText(offset, FloorTopElevation(0)); }

bool ParseTopElevationText(std::wstring_view text, int* stored, int floorTop) {
    // The 0 for currentAbsolute has no effect, since always is true.
    return stored != nullptr && ParseElevation(text, stored, true, 0, floorTop);
}

bool ParseElevationTextEx(std::wstring_view text, int* stored, int currentAbsolute, int reference) {
    return stored != nullptr && ParseElevation(text, stored, false, currentAbsolute, reference);
}

} // namespace nostrel

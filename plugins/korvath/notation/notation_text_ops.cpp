/*
 * Converts notation texts between typed, stored and displayed forms, working on characters without
 * any shared state. One helper holds the glyph rule for all three glyph writers, FormatMetres
 * relies on WriteMetres, and ExpandAutoNumber uses Successor to move its counters on. Functions
 * taking a non-const string reference change the caller's text in place.
 */
#include "plugins/korvath/notation/notation_text_ops.h"

#include <climits>
#include <cstdint>

#include "plugins/korvath/specs/spec_text.h"
#include "plugins/korvath/specs/wide_text_writer.h"

namespace korvath::notation {

namespace {

constexpr std::size_t kPatternCapacity = 199;

bool IsPoint(wchar_t c)
{
    // The ideographic full stop counts as a decimal point too, so "3。5" reads as 3500 millimetres.
    return c == L'.' || c == L'\u3002';
}

// The display form of text[i]: upper-cased, and "A".."I" as grade glyphs unless a ":"
// follows.
wchar_t GradeGlyphAt(std::wstring_view text, std::size_t i)
{
    wchar_t c = text[i];
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    // "C" is 67 and becomes 132. The test runs after upper-casing, so "c" gives the same glyph and
    // "b:" gives "B:".
    if (c >= L'A' && c <= L'I' && CharAt(text, i + 1) != L':') c = static_cast<wchar_t>(c + 65);
    return c;
}

} // namespace

std::wstring Successor(std::wstring digits)
{
    // Carries from the right: "199" turns to "190", "100" and then "200". Working on characters,
    // it takes runs longer than an integer type could hold. Only an empty run or one of nines
    // leaves the loop.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != L'9') {
            ++digits[i];
            return digits;
        }
        digits[i] = L'0';
    }
    return L"1" + digits;
}

void FoldNotationPunctuation(std::wstring& text)
{
    for (wchar_t& c : text) {
        if (c == L'\uFF08') c = L'(';
        else if (c == L'\uFF09') c = L')';
        else if (c == L'\u3001') c = L'/';
    }
    while (!text.empty() && text.back() == L' ') text.pop_back();
}

std::wstring ToGradeGlyphs(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) out.push_back(GradeGlyphAt(text, i));
    return out;
}

std::size_t ToGradeGlyphs(std::wstring_view text, wchar_t* out, std::size_t capacity)
{
    if (out == nullptr) return 0;
    std::size_t n = 0;
    for (; n < text.size() && n < capacity; ++n) out[n] = GradeGlyphAt(text, n);
    return n;
}

void WriteGradeGlyphs(std::wstring_view text, WideTextWriter& out)
{
    for (std::size_t i = 0; i < text.size(); ++i) out.Put(GradeGlyphAt(text, i));
}

bool ParseMetreText(std::wstring_view text, int* value)
{
    std::size_t i = 0;
    bool negative = false;
    while (CharAt(text, i) == L' ' || CharAt(text, i) == L'+') ++i;
    if (CharAt(text, i) == L'-') {
        negative = true;
        ++i;
    }
    std::int64_t whole = 0;
    int fraction = 0;
    int fractionDigits = 0;
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (IsDigitChar(c)) {
            digit = true;
            if (!point) {
                // Growth stops once the value reaches INT_MAX, which keeps it below about 2.2e10,
                // so the multiplication by 1000 further down still fits 64 bits.
                if (whole < INT_MAX) whole = whole * 10 + (c - L'0');
            } else if (fractionDigits < 3) {
                // Digits after the third decimal are dropped without rounding: "1.2349" gives
                // 1234.
                fraction = fraction * 10 + (c - L'0');
                ++fractionDigits;
            }
        } else if (IsPoint(c) && !point) {
            // Only the first point is taken; a second one ends the number, so "1.2.3" gives 1200.
            point = true;
        } else {
            break;
        }
    }
    if (!digit) return false;
    // Scales a short fraction to thousandths: the 1 of "0.1" becomes 100.
    for (int k = fractionDigits; k < 3; ++k) fraction *= 10;
    // A point or a value below 10 means metres: "3" gives 3000, "10" stays 10 and "10." gives
    // 10000.
    std::int64_t result = (point || whole < 10) ? whole * 1000 + fraction : whole;
    if (result > INT_MAX) result = INT_MAX;
    *value = static_cast<int>(negative ? -result : result);
    return true;
}

std::wstring FormatMetres(int millimetres)
{
    return WrittenText([&](WideTextWriter& out) { WriteMetres(millimetres, out); });
}

void WriteMetres(int millimetres, WideTextWriter& out)
{
    // Widened first, because INT_MIN has no positive counterpart in an int.
    const std::int64_t v = millimetres;
    const std::int64_t magnitude = v < 0 ? -v : v;
    // The sign is put separately, since the whole part of -50 is 0 and would lose it.
    if (v < 0) out.Put(L'-');
    out.PutNumber(magnitude / 1000);
    const int fraction = static_cast<int>(magnitude % 1000);
    if (fraction != 0) {
        out.Put(L'.');
        out.Put(static_cast<wchar_t>(L'0' + fraction / 100));
        out.Put(static_cast<wchar_t>(L'0' + fraction / 10 % 10));
        out.Put(static_cast<wchar_t>(L'0' + fraction % 10));
    }
}

std::wstring ExpandAutoNumber(std::wstring& pattern)
{
    if (pattern.size() > kPatternCapacity) pattern.resize(kPatternCapacity);
    std::wstring output;
    std::wstring next;
    bool counter = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (!IsDigitChar(pattern[i])) {
            output.push_back(pattern[i]);
            next.push_back(pattern[i]);
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < pattern.size() && IsDigitChar(pattern[end])) ++end;
        const std::wstring digits = pattern.substr(i, end - i);
        output += digits;
        // Only a "+" right after digits makes a counter, and only one is consumed: "KL9++" gives
        // "KL9+" and leaves "KL10++". In "KL+" it is an ordinary character.
        if (CharAt(pattern, end) == L'+') {
            counter = true;
            next += Successor(digits);
            next.push_back(L'+');
            ++end;
        } else {
            next += digits;
        }
        i = end;
    }
    if (output.size() > kPatternCapacity) output.resize(kPatternCapacity);
    // A run of nines gains a digit, so the next pattern can outgrow the one it came from.
    if (next.size() > kPatternCapacity) next.resize(kPatternCapacity);
    if (counter) pattern = next;
    return output;
}

} // namespace korvath::notation

// Character tests and bounded readers shared by the bar-notation parsers. Parsers read texts
// as views and look ahead past their end only through CharAt, which answers 0 there, so
// hostile input can never be read beyond its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvath {

inline wchar_t CharAt(std::wstring_view text, std::size_t i)
{
    return i < text.size() ? text[i] : L'\0';
}

inline bool IsDigitChar(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// "@", "-" and "—" stand before a spacing.
inline bool IsSpacingSeparator(wchar_t c)
{
    return c == L'@' || c == L'-' || c == L'\u2014';
}

// "x", "X", "*" and "×" stand between two sizes.
inline bool IsTimesSign(wchar_t c)
{
    return c == L'x' || c == L'X' || c == L'*' || c == L'\u00D7';
}

// Decimal digits from the start of text, reading stops after `limit` significant digits
// (leading zeros do not count); the value is added to *value (times ten per digit). The
// characters read, 0 when the text does not start with a digit. A limit of at most 9 keeps
// the value within an int.
int ParseBoundedDigits(std::wstring_view text, int limit, int* value);

// Every leading digit; the value saturates at `cap` + 1 so that a caller can refuse numbers
// above its cap without overflow. The characters read.
int ParseDigitRun(std::wstring_view text, std::uint32_t cap, std::uint32_t* value);

} // namespace korvath

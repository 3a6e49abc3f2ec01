// The number at the start of a typed text, as the C library's wide-text conversions read it:
// the reading most prompts, cells and boxes give what the user typed.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace sys {

// A decimal number at the start of the text (leading white space, a sign, digits with a
// point, an exponent; what follows is not read), as the C library's conversion to double
// reads its longest valid prefix. 0 for a text that does not start with one, and for one that
// reads as infinite or as no number ("inf", "nan", "1e999"): such a value would go on into
// the coordinates and records it sizes.
double ReadTypedDecimal(std::wstring_view text);
// The same of a terminated text; 0 for a null one.
double ReadTypedDecimal(const wchar_t* text);

// The decimal at the start of the text as the conversion reads it, with nothing held: a
// number past what a double holds stays infinite ("1e400"), and "inf" and "nan" read as such,
// for a caller that refuses such a value as past its field. 0 for a text that does not start
// with a number.
double ReadTypedDecimalAsConverted(std::wstring_view text);

// A whole number at the start of the text (leading white space, a sign, decimal digits; what
// follows is not read), as the C library's conversion to long reads it. 0 when no digit comes
// first; a run of digits beyond the 64-bit range is held at the range's end.
std::int64_t ReadTypedLeadingInteger(std::wstring_view text);

// ReadTypedLeadingInteger held at the ends of the 32-bit range beyond them, as the 32-bit
// conversion to long holds it ("12abc" 12, "2.9" 2, "99999999999" 2147483647).
std::int32_t ReadTypedLeadingInt32(std::wstring_view text);
// The same of a terminated text; 0 for a null one.
std::int32_t ReadTypedLeadingInt32(const wchar_t* text);

// The readings of a text typed through a Chinese input method, which types the ideographic
// space (U+3000) as a blank: that space is skipped before the number as the conversions skip
// a plain one. ReadImeLeadingInt32 reads as ReadTypedLeadingInt32, ReadImeDecimal as
// ReadTypedDecimal.
std::int32_t ReadImeLeadingInt32(std::wstring_view text);
double ReadImeDecimal(std::wstring_view text);

// Whether the text begins with a whole number as ReadImeLeadingInt32 reads one (blanks, the
// ideographic space among them, a sign, a digit): a text for which its 0 is no number typed.
bool BeginsWithNumber(std::wstring_view text);

// The decimal at the start of a terminated text, cut toward zero and held to low..high, the
// limit applied to the whole number, so that no text can wrap the field that stores it. The
// decimal is ReadTypedDecimal's; a null text reads 0.
std::int32_t ReadTypedWhole(const wchar_t* text, std::int32_t low = std::numeric_limits<std::int32_t>::min(),
                            std::int32_t high = std::numeric_limits<std::int32_t>::max());

// A number cut toward zero to a whole one (350.7 350, -0.5 0); nothing past the 32-bit range,
// where the conversion would wrap.
std::optional<std::int32_t> CutToInt32(double value);

// Metres typed as whole millimetres, cut toward zero. The cut is made on the decimal the user
// typed, not on its binary neighbour: 2.01 m is 2010 mm, though 2.01 × 1000 computes as
// 2009.9999999999998. Nothing for a size beyond what an int holds, which would wrap.
std::optional<int> CutToMillimetres(double metres);

} // namespace sys

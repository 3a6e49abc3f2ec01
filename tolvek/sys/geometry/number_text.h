// Conversions between numbers and wide text: FormatNumber, FormatThousandths, ParseDouble,
// ParseProductOrRange.
#pragma once

#include <cstdint>

namespace sys {

// Room FormatNumber needs, terminator included.
inline constexpr int kFormatNumberBufferSize = 51;
// Room FormatThousandths needs, terminator included ("-2147483.648").
inline constexpr int kFormatThousandthsBufferSize = 13;

// x rounded half up to |decimals| decimals (at most 15). A fraction that rounds to 0 is
// left out ("2" for 2.001 at 2 decimals), any other is written with all its places
// ("2.50"); a negative decimals always writes a point ("2.0"). A value that rounds to zero
// is "0". buf must hold kFormatNumberBufferSize characters; the text is terminated and its
// length returned.
int FormatNumber(double x, int decimals, wchar_t* buf);

// v / 1000 with one to three decimals ("1.5", "0.012", "0.0" for 0). With a null buf only
// the length is computed; otherwise buf must hold kFormatThousandthsBufferSize characters
// and the text is terminated. Returns the length.
int FormatThousandths(wchar_t* buf, int v);

// The C library's wide-text-to-double conversion of the longest valid prefix; 0 for none
// and for a null pointer.
double ParseDouble(const wchar_t* s);

// Reads "A*B" (result 1), "A~B", "A-B" or "A B" (result 2) with unsigned decimal numbers
// A and B, out = A | B << 32. A missing or zero A gives -1 (out = 0); any other shape, or
// a zero B, gives 0 with out = A.
int ParseProductOrRange(const wchar_t* s, std::uint64_t& out);

} // namespace sys

// Small conversions used beside the floor queries: evaluated rule values to ints, wide
// rule texts to the evaluator's 8-bit form, and "20,25,30" lists.
#pragma once

#include <string_view>
#include <vector>

namespace korvath {

// The value truncated towards zero into *out. The largest double, which the evaluators
// answer for a missing value, gives 0; so do NaN and values beyond the int range, which
// cannot be a length.
void DoubleToIntOrZero(double value, int* out);

// Copies at most 255 characters into the 256-byte buffer and ends the copy with a NUL; the
// copy's length. 0 as soon as a character above 126 is met: the buffer then holds what was
// copied before it, without a NUL.
int WideToAscii(std::wstring_view text, char (&buffer)[256]);

// Up to three numbers from the first 255 characters: each run of digits is one, values
// above 200 become 200 and a run worth 0 is no number. "20,25,30" gives 20, 25, 30.
void ParseNumberTriple(std::wstring_view text, std::vector<int>* out);

// A count or size a record keeps in 16 bits: 0 to 65535.
inline bool FitsUInt16(long long value) {
    return value >= 0 && value <= 0xFFFF;
}

} // namespace korvath

// Number text in the form of the C runtime's _gcvt_s, which the settings files were written with.
#pragma once

#include <cstddef>

namespace sys {

// Formats value with `digits` significant digits (at least 1) the way _gcvt_s does: fixed
// notation when the decimal exponent lies in [-1, digits - 1], else a mantissa with the
// exponent as "e", a sign and at least three digits ("1.5e+020", "1.23e-005"); trailing
// zeros of the fraction are dropped but the point is kept ("3.", "1.e+020").
// False, with the buffer untouched, when the value is not finite, digits is below 1 or
// the text with its NUL does not fit in `size` bytes.
bool FormatGcvt(double value, int digits, char* buffer, std::size_t size);

} // namespace sys

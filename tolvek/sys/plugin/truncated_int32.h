// A length or level computed in double brought into the int32 that records and shown values
// hold, without the undefined conversion of a value out of range.
#pragma once

#include <cstdint>

namespace sys {

// Truncated towards zero; past either end of the int32 range the nearest end, and 0 for a
// value that is no number.
std::int32_t TruncatedInt32(double value);

} // namespace sys

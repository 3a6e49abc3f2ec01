// Sums of elevations. Elevations come from model records and may be anything an int holds;
// their sums saturate instead of wrapping.
#pragma once

#include "tolvek/sys/formwork/mold_numbers.h"

namespace korvath {

inline int AddLevels(int a, int b) { return sys::TruncToInt(static_cast<double>(a) + static_cast<double>(b)); }

} // namespace korvath

// The numbers of a typed size text ("1400x1400x600"): every maximal run of decimal digits.
#pragma once

#include <string_view>
#include <vector>

namespace sys {

// Each run saturates at INT_MAX; signs, points and other characters only separate runs.
std::vector<int> DigitRuns(std::wstring_view text);

} // namespace sys

// The bar offsets along the rows of a cap's bar classes: from the row's start every spacing
// while it stays within the spread, and the spread itself as a last bar when the rest is
// larger than the project's rounding share of a spacing.
#pragma once

#include <cstdint>
#include <vector>

namespace pellimor {

// One list per spread, appended to lists; the number of offsets appended. A spacing that is
// not positive gives no bars (it would never reach the spread).
int CapRowBarOffsets(int spacing, const std::vector<std::int32_t>& spreads,
                     std::vector<std::vector<double>>& lists, int roundingDigit);
// The same with the project's count-rounding digit.
int CapRowBarOffsets(int spacing, const std::vector<std::int32_t>& spreads,
                     std::vector<std::vector<double>>& lists);

} // namespace pellimor

// The levels at which a wall's horizontal bars lie: stepped by the spacing between the wall's
// bottom and top, and inside the foundation below it where the dowels carry bars, with the
// positioning bars just above the foundation.
#pragma once

#include <vector>

namespace durvane {

// a + 50, a + 50 + s, ... up to b - 50; a closing level 70 below b when the remainder above
// the last one exceeds the count-rounding threshold. Nothing for a spacing of 0 or less.
void RowHeightsByStep(int low, int high, int spacing, std::vector<int>& levels);
// The levels inside a foundation of depth T below z (down to its bottom cover), and with
// positioning the positioning bars 2, 12, 22 ... above z.
void FoundationBarHeights(int depth, int z, bool withPositioning, std::vector<int>& levels);

} // namespace durvane

// SplitEndShapeText: the pairs of the end-shape notation ("90 300,90 200"), one per segment.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace korvath {

// Segments end at "," or the full-width "，". Within a segment, numbers are an optional "-",
// an optional "+" and digits; the first non-zero number is the pair's first value, later
// numbers continue the second value digit by digit ("90 300 5" gives 3005). A segment without
// a non-zero number gives no pair. At most `maxPairs` pairs are collected; values are held to
// plus or minus 9 999 999 so that no digit run can overflow.
std::vector<std::pair<int, int>> SplitEndShapeText(std::wstring_view text, std::size_t maxPairs);

} // namespace korvath

// The end-shape picker's preset table: each preset's segments as (angle, length) pairs,
// read from and written in the end-shape notation ("90 300,90 200").
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvath {

using EndShapePairs = std::vector<std::pair<int, int>>;

// The pairs of the text, replacing those in `pairs`; an angle given with a length is held to
// 10..170 in magnitude, keeping its sign; a lone number stays as it is, with length 0.
// Answers the number of pairs.
int ParseEndShapePairs(std::wstring_view text, EndShapePairs* pairs);

// "angle length" per pair, pairs joined by ","; empty for no pairs (a 0 is written as nothing).
std::wstring FormatEndShapePairs(const EndShapePairs& pairs);

} // namespace korvath

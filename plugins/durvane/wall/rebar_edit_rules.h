// The arithmetic of the wall's horizontal-bar edits, apart from picking and storing: the
// joint a break with a length text adds, and the levels an explode keeps and hands on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace durvane {

// The joint's position along piece 0 for a break at distance d from the run's first vertex
// with lap g: a text beginning with '+' centres the lap on the point, '-' ends it there
// (starts it there on a backward piece), any other text starts it there (ends it there on
// a backward piece). Never below 0.
std::int32_t BreakJointPosition(wchar_t firstChar, double d, std::int32_t g, bool backwards);

// The number of levels an explode keeps: half the levels rounded up without a text, else the
// text read as a decimal number and cut; 0 (nothing split off) when that leaves no level on
// either side. Nothing is said.
int ExplodeKeptCount(std::size_t levelCount, const wchar_t* text);

// Splits the levels ascending: every other level from the lowest while fewer than kept have
// been taken; the taken ones are returned, the rest left in `left`.
std::vector<std::int32_t> ExplodeLevels(std::vector<std::int32_t> levels, int kept, std::vector<std::int32_t>& left);

} // namespace durvane

// The sizes a picked text gives a footing or a pile cap: its leading numbers, in the order a
// drawing writes them. One number is the base's height; two are the base's plan size on a
// stepped member and the two tiers' heights otherwise; three or more are the base's length,
// width and height, then the upper tier's height.
#pragma once

#include <vector>

namespace korvath {

struct FootingTier;

void TakeTierNumbers(const std::vector<int>& numbers, bool stepped, FootingTier& base, FootingTier& upper);

} // namespace korvath

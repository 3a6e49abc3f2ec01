// ReadSecondTierText: a step of a block's second tier typed in a picture or in the view: "n"
// for the part alone, "=n" for the part and its mirror in its direction, "==n" in both
// directions. n is the whole number that follows the equals signs, 0 when no digit does: "=0"
// (or "=abc") takes the step off that direction, as the block's own rule for 0 does.
#pragma once

#include <string_view>

namespace korvath {

struct SecondTierText {
    int value = 0;
    bool symmetric = false; // "=" first
    bool both = false;      // "=" second
};

SecondTierText ReadSecondTierText(std::wstring_view typed);

} // namespace korvath

// ReadSecondTierText: a step of a block's second tier typed in a picture or in the view: "n"
// for the part alone, "=n" for the part and its mirror in its direction, "==n" in both
// directions. n is whole millimetres read by the one rule for typed numbers; a text that is
// no number is refused aloud rather than read as 0, which would clear the tier.
#pragma once

#include <optional>
#include <string_view>

namespace korvath {

struct SecondTierText {
    int value = 0;
    bool symmetric = false; // one leading "="
    bool both = false;      // two
};

// Nothing for a refused text, the refusal (台阶, the text, 0～100000) said on the prompt line.
std::optional<SecondTierText> ReadSecondTierText(std::wstring_view typed);

} // namespace korvath

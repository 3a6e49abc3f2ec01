/*
 * Spreads a text's numbers over the two tiers by their count, writing only the sizes given; an
 * empty list changes nothing.
 */
#include "plugins/korvath/forms/foot_form/tier_numbers.h"

#include "plugins/korvath/foundation/footing_block.h"

namespace korvath {

void TakeTierNumbers(const std::vector<int>& numbers, bool stepped, FootingTier& base, FootingTier& upper) {
    if (numbers.size() == 1) {
        base.height = numbers[0];
    } else if (numbers.size() == 2) {
        if (stepped) {
            base.length = numbers[0];
            base.width = numbers[1];
        } else {
            base.height = numbers[0];
            upper.height = numbers[1];
        }
    } else if (numbers.size() >= 3) {
        base.length = numbers[0];
        base.width = numbers[1];
        base.height = numbers[2];
        // Numbers past the fourth are ignored: in 2400, 1800, 500, 300, 99 the 99 goes nowhere.
        if (numbers.size() > 3) upper.height = numbers[3];
    }
}

} // namespace korvath

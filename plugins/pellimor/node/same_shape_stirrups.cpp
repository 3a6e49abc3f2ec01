/*
 * Compares each bar with all later ones and folds every match into the earlier bar.
 */
#include "plugins/pellimor/node/same_shape_stirrups.h"

#include <cstddef>

namespace pellimor {

void MergeSameShapeStirrups(std::vector<std::unique_ptr<CZaoXing_GuJin>>& bars) {
    for (std::size_t i = 0; i < bars.size(); ++i) {
        for (std::size_t j = i + 1; j < bars.size();) {
            if (bars[i]->SameShape(bars[j].get())) {
                bars[i]->AppendGroups(*bars[j]);
                // Erasing destroys the bar, so its groups are taken first; the next bar then
                // slides into j.
                bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
}

} // namespace pellimor

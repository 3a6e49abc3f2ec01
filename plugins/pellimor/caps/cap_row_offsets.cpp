/*
 * Steps from 0 along each row by the spacing up to the spread's absolute value and puts the
 * spread's sign back on the offsets. A spread without bars still appends an empty list, so the new
 * lists match the spreads index for index.
 */
#include "plugins/pellimor/caps/cap_row_offsets.h"

#include <cmath>
#include <cstdlib>

#include "plugins/pellimor/rules/column_formulas.h"

namespace pellimor {

int CapRowBarOffsets(int spacing, const std::vector<std::int32_t>& spreads,
                     std::vector<std::vector<double>>& lists, int roundingDigit) {
    int total = 0;
    for (const std::int32_t spread : spreads) {
        std::vector<double>& list = lists.emplace_back();
        if (spacing > 0) {
            const double sign = spread < 0 ? -1 : 1;
            const std::int64_t reach = std::llabs(static_cast<long long>(spread));
            std::int64_t last = 0;
            // Both ends count, so a spread of 0 still gives one bar at 0.
            for (std::int64_t at = 0; at <= reach; at += spacing) {
                list.push_back(static_cast<double>(at) * sign);
                last = at;
            }
            // Spacing 150 and digit 3 give a share of 45: a spread of -1000 runs from 0 to -900,
            // and the rest of 100 adds a bar at -1000.
            const double share =
                std::trunc(static_cast<double>(static_cast<std::int64_t>(spacing) * roundingDigit) * 0.1);
            if (static_cast<double>(reach - last) > share) list.push_back(spread);
        }
        total += static_cast<int>(list.size());
    }
    return total;
}

int CapRowBarOffsets(int spacing, const std::vector<std::int32_t>& spreads,
                     std::vector<std::vector<double>>& lists) {
    return CapRowBarOffsets(spacing, spreads, lists, GetCountRoundingThreshold());
}

} // namespace pellimor

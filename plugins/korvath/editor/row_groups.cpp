/*
 * Groups row bars by index, so the bars themselves are never moved or copied. One pass builds the
 * groups, and a sort then orders whole groups by their first bar.
 */
#include "plugins/korvath/editor/row_groups.h"

#include <algorithm>

namespace korvath {

std::vector<std::vector<int>> GroupRowBars(const std::vector<RowGroupBar>& bars, BarRowCategory category) {
    std::vector<std::vector<int>> groups;
    const bool side = category == BarRowCategory::Side;
    for (int i = 0; i < static_cast<int>(bars.size()); ++i) {
        const RowGroupBar& bar = bars[i];
        if (bar.positionCode == 6) {
            groups.push_back({i});
            continue;
        }
        auto joins = groups.end();
        // With no group yet, begin equals end, so the first side bar falls through to opening a
        // group.
        if (side) {
            joins = groups.begin();
        } else {
            joins = std::find_if(groups.begin(), groups.end(), [&](const std::vector<int>& g) {
                return bars[g.front()].rowNumber == bar.rowNumber;
            });
        }
        if (joins != groups.end()) {
            joins->push_back(i);
        } else {
            groups.push_back({i});
        }
    }
    if (groups.size() > 1 && !side) {
        // Rows 2, 1, 2 first give groups {0, 2} and {1}, sorted to {1}, {0, 2}. Code 6 groups
        // compare as equal, and the stable sort leaves them in the order of their bars.
        std::stable_sort(groups.begin(), groups.end(), [&](const std::vector<int>& a, const std::vector<int>& b) {
            const bool a6 = bars[a.front()].positionCode == 6;
            const bool b6 = bars[b.front()].positionCode == 6;
            if (a6 != b6) {
                return a6;
            }
            if (a6) {
                return false;
            }
            return bars[a.front()].rowNumber < bars[b.front()].rowNumber;
        });
    }
    return groups;
}

bool WriteBackSetsColour(const WrittenKinds& kinds) {
    return kinds.top || kinds.bottom || kinds.side || kinds.stirrups || kinds.keptDiagonalOrBent;
}

} // namespace korvath

/*
 * Sets each picked column's markers from two comparisons with the columns below: the total of
 * section bar points, and the diameters of bars that are linked run by run. CompareColumn collects
 * the numbers and ColumnComparisonMarkers turns them into flags.
 */
#include "plugins/pellimor/commands/column_comparison_command.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/commands/column_comparison_markers.h"
#include "plugins/pellimor/commands/column_pick.h"
#include "tolvek/sys/db/database.h"

namespace pellimor {
namespace {

void CompareColumn(sys::Database& database, CZhuGouJian& column) {
    std::vector<const CZhuGouJian*> lower;
    CollectColumnsBelow(column, lower, true);
    if (lower.empty()) return; // nothing to compare with: the markers stay
    int lowerBarPoints = 0;
    // Points of all columns below are summed, so one column standing on two with 8 points each is
    // compared with 16.
    for (const CZhuGouJian* below : lower) lowerBarPoints += static_cast<int>(below->sectionBarDots.size());
    std::vector<std::pair<int, int>> linked;
    for (const std::uint64_t id : column.barRebarIds) {
        const auto* bar = dynamic_cast<const CZhuJin_GangJin*>(database.GetObject(id));
        if (bar == nullptr) continue;
        // Links belong to runs, so a bar with four linked runs adds four pairs; runs without a bar
        // below add none.
        for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n) {
            const CZhuJin_GangJin* below = bar->LowerBar(n);
            if (below == nullptr) continue;
            linked.emplace_back(bar->barSet.gradeDiameter.DiameterInt(), below->barSet.gradeDiameter.DiameterInt());
        }
    }
    // The assignment replaces the whole flag word, so markers from an earlier comparison do not
    // linger.
    column.markerFlags =
        ColumnComparisonMarkers(static_cast<int>(column.sectionBarDots.size()), lowerBarPoints, linked);
}

} // namespace

void CompareColumnsWithBelow() {
    const ColumnPick pick = PickColumns(L"选择柱,比较下层钢筋与本层钢筋");
    // Without an open database PickColumns returns no ids, so the pointer is not used then.
    for (const std::uint64_t id : pick.ids) {
        auto* column = dynamic_cast<CZhuGouJian*>(pick.database->GetObject(id));
        if (column == nullptr || column->IsLocked()) continue;
        CompareColumn(*pick.database, *column);
    }
}

} // namespace pellimor

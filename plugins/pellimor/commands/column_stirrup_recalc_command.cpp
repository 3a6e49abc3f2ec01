/*
 * Remakes the stirrups of picked columns from copies of their bar runs. Recalculate corrects the
 * lap start on the copies, erases the old stirrup sets, computes the zones and passes both on; the
 * copies are then dropped, which is why the stored bars do not change.
 */
#include "plugins/pellimor/commands/column_stirrup_recalc_command.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/commands/column_run_pieces.h"
#include "plugins/pellimor/commands/column_pick.h"
#include "plugins/pellimor/commands/column_stirrup_rebuild.h"
#include "plugins/pellimor/commands/column_stirrup_zones.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {
namespace {

void Recalculate(sys::Transaction& transaction, std::uint64_t id) {
    const auto* column = dynamic_cast<const CZhuGouJian*>(transaction.ReadObject(id));
    if (column == nullptr || column->IsLocked()) return;
    // The lap of a continuing bar is measured from where the bar now starts.
    RunPieces runs = ColumnRunPieces(transaction, *column);
    // A bar starting at 700 in a column with bottom offset -50 gets a joint height of 750. Dowels
    // keep their stored value.
    for (const auto& bar : runs)
        if (!bar->barSet.isDowel)
            bar->barSet.jointHeight = ClampedMm(bar->runs.front().bottom - column->section.bottomOffset);
    auto* writable = dynamic_cast<CZhuGouJian*>(transaction.GetObject(id, true));
    if (writable == nullptr) return;
    EraseColumnStirrupSets(*writable, &transaction);
    std::vector<const CZhuJin_GangJin*> views;
    for (const auto& bar : runs) views.push_back(bar.get());
    std::vector<ColumnZone> zones;
    // Has to come before the rebuild: it refreshes section.topDeduction, which the rebuild passes
    // to CollectLapZones.
    ComputeStirrupZones(*writable, zones);
    RebuildColumnStirrups(*writable, transaction, zones, views);
}

} // namespace

void RecalculateColumnStirrups() {
    EachPickedColumnInOneTransaction(&Recalculate);
}

} // namespace pellimor

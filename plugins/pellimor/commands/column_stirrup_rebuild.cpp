/*
 * Builds stirrup sets for a column from its zones and bar pieces, then stores them. Zones are
 * shifted by the column's bottom offset, laps and dowels are read from the pieces, and
 * BuildColumnStirrups fills a list that is stored set by set.
 */
#include "plugins/pellimor/commands/column_stirrup_rebuild.h"

#include <cstdint>
#include <memory>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_stirrups.h"
#include "plugins/pellimor/commands/column_run_pieces.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {

void RebuildColumnStirrups(CZhuGouJian& column, sys::Transaction& transaction, const std::vector<ColumnZone>& zones,
                           const std::vector<const CZhuJin_GangJin*>& pieces) {
    const std::int32_t height = column.section.Height(column.BlockId());
    if (height == 0) return;
    const std::int32_t offset = column.section.bottomOffset;
    std::vector<ColumnZone> onFloor = zones;
    // Only the copy is shifted; the caller's zones stay as they are. With an offset of -50, a zone
    // from 0 to 500 becomes -50 to 450. The sum is made in double so that it cannot overflow
    // before ClampedMm limits it.
    for (ColumnZone& zone : onFloor) {
        zone.bottom = ClampedMm(static_cast<double>(zone.bottom) + offset);
        zone.top = ClampedMm(static_cast<double>(zone.top) + offset);
    }
    int dowels = 0;
    for (const CZhuJin_GangJin* piece : pieces)
        if (piece != nullptr && piece->barSet.isDowel) ++dowels;
    const std::vector<ColumnZone> laps = CollectLapZones(pieces, offset, height, column.section.topDeduction);
    if (!column.sectionOutlines.empty()) column.sectionOutlines.front().OffsetEdges(kStirrupLineCover);
    std::vector<std::unique_ptr<CGuJin_GangJin>> sets;
    BuildColumnStirrups(column, sets, onFloor, laps, dowels, height);
    auto* floor = static_cast<sys::BlockTable*>(transaction.GetObject(column.BlockId(), true));
    for (const std::unique_ptr<CGuJin_GangJin>& set : sets) {
        if (set == nullptr) continue;
        const std::uint64_t id = transaction.AddObject(set.get());
        // A zero handle means the set was not stored, so it is neither listed on the column nor
        // appended to the floor.
        if (id == 0) continue;
        column.stirrupRebarIds.push_back(id);
        if (floor != nullptr) floor->AppendEntity(set.get());
    }
}

} // namespace pellimor

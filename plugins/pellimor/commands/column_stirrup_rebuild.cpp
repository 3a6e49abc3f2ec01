#include "plugins/pellimor/commands/column_stirrup_rebuild.h"

#include <cstdint>
#include <memory>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_calc_context.h"
#include "plugins/pellimor/columncalc/column_stirrups.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {

void RebuildColumnStirrups(CZhuGouJian& column, sys::Transaction& transaction,
                           const std::vector<const CZhuJin_GangJin*>& pieces) {
    std::vector<ColumnZone> zones;
    std::int32_t length = 0;
    if (!ComputeColumnCalcContext(column, zones, length)) return;
    const std::int32_t height = column.section.Height(column.BlockId());
    if (height == 0) return;
    int dowels = 0;
    for (const CZhuJin_GangJin* piece : pieces)
        if (piece != nullptr && piece->barSet.isDowel) ++dowels;
    const std::vector<ColumnZone> laps =
        CollectLapZones(pieces, column.section.bottomOffset, height, column.section.topDeduction);
    std::vector<std::unique_ptr<CGuJin_GangJin>> sets;
    BuildColumnStirrups(column, sets, zones, laps, dowels, length);
    auto* floor = static_cast<sys::BlockTable*>(transaction.GetObject(column.BlockId(), true));
    for (const std::unique_ptr<CGuJin_GangJin>& set : sets) {
        if (set == nullptr) continue;
        const std::uint64_t id = transaction.AddObject(set.get());
        if (id == 0) continue;
        column.stirrupRebarIds.push_back(id);
        if (floor != nullptr) floor->AppendEntity(set.get());
    }
}

} // namespace pellimor

/*
 * Rewrites each picked column inside one shared transaction. The stored bars are first copied into
 * single-run pieces, with the joint removed where the diameter continues from below; then the old
 * stirrups and bars are erased and new ones are built from those pieces. The copies must exist
 * before the erasing starts, as they are the only source for the new bars.
 */
#include "plugins/pellimor/commands/column_continuity_command.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/pellimor/caps/rebuild_column_cap.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_connections.h"
#include "plugins/pellimor/commands/column_pick.h"
#include "plugins/pellimor/commands/column_stirrup_rebuild.h"
#include "plugins/pellimor/commands/column_stirrup_zones.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {
namespace {

using Pieces = std::vector<std::unique_ptr<CZhuJin_GangJin>>;

// One piece a run; a continuing run whose bar below has the bar's own diameter runs through.
Pieces ThroughPieces(sys::Transaction& transaction, const CZhuGouJian& column) {
    Pieces pieces;
    for (const std::uint64_t barId : column.barRebarIds) {
        const auto* bar = dynamic_cast<const CZhuJin_GangJin*>(transaction.ReadObject(barId));
        if (bar == nullptr) continue;
        // The diameter of run 0 stands for the whole bar when its runs are compared.
        const float own = bar->EffectiveGradeDiameter(0).Diameter();
        for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n) {
            auto piece = std::make_unique<CZhuJin_GangJin>();
            bar->CloneRun(piece.get(), n);
            // The diameters must be exactly equal. A 25 over a 22 keeps its joint, and so does a
            // dowel of any size.
            if (!bar->barSet.isDowel && bar->LowerBarSpec(n).Diameter() == own) {
                piece->barSet.jointType = 0;
                piece->barSet.jointLength = 0;
            }
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

void RunThrough(sys::Transaction& transaction, std::uint64_t id) {
    const auto* column = dynamic_cast<const CZhuGouJian*>(transaction.ReadObject(id));
    // A column this command has finished is locked, so picking it again leaves it alone.
    if (column == nullptr || column->IsLocked()) return;
    Pieces pieces = ThroughPieces(transaction, *column);
    auto* writable = dynamic_cast<CZhuGouJian*>(transaction.GetObject(id, true));
    if (writable == nullptr) return;
    EraseColumnStirrupSets(*writable, &transaction);
    EraseColumnRebars(*writable, &transaction);
    std::vector<const CZhuJin_GangJin*> views;
    // These are bare pointers into pieces, so they are used for the stirrups before pieces itself
    // is handed to UpdateColumnConnections.
    for (const auto& piece : pieces) views.push_back(piece.get());
    std::vector<ColumnZone> zones;
    ComputeStirrupZones(*writable, zones);
    RebuildColumnStirrups(*writable, transaction, zones, views);
    UpdateColumnConnections(*writable, pieces, &transaction);
    writable->SetLocked(true);
    RebuildColumnCap(*writable, &transaction);
}

} // namespace

void RunColumnBarsThrough() {
    const ColumnPick pick = PickColumns();
    if (!pick.Asked() || pick.ids.empty()) return;
    sys::Transaction* transaction = pick.database->BeginTransaction();
    if (transaction == nullptr) return;
    // A column that RunThrough skips does not stop the others; all of them share the single
    // commit.
    for (const std::uint64_t id : pick.ids) RunThrough(*transaction, id);
    transaction->Commit();
}

} // namespace pellimor

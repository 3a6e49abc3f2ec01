/*
 * Carries an edited detail into the stored column. The detail is first turned into a temporary
 * column whose section items are moved to the edited copy, and the copy's placement is adjusted.
 * The edited copy is then compared with the stored column, cloned over it, and bars and stirrups
 * are rebuilt as the comparison demands. The comparison has to precede the clone, and the bars
 * have to precede the stirrups that are built around them.
 */
#include "plugins/pellimor/commands/column_detail_write_back.h"

#include <memory>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/column/make_detail_from_column.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_connections.h"
#include "plugins/pellimor/commands/column_detail_comparison.h"
#include "plugins/pellimor/commands/column_stirrup_rebuild.h"
#include "plugins/pellimor/commands/column_stirrup_zones.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {
namespace {

// The section items that the detail decides, taken from a column made of it.
void TakeSection(CZhuGouJian& edited, const CZhuGouJian& made) {
    // Only section items are copied; the placement and all other data of the edited column stay.
    edited.sectionOutlines = made.sectionOutlines;
    edited.sectionStirrups = made.sectionStirrups;
    edited.sectionBarDots = made.sectionBarDots;
    edited.sectionAnnotations = made.sectionAnnotations;
    edited.sectionRectangles = made.sectionRectangles;
    edited.sectionPolylines = made.sectionPolylines;
    edited.section.stirrupSpec = made.section.stirrupSpec;
    edited.section.stirrupSuffix = made.section.stirrupSuffix;
    edited.section.name = made.section.name;
    edited.section.coreStirrupSpec = made.section.coreStirrupSpec;
}

// A quarter turn or mirror of the placement is in the section now; the translation stays.
void DropQuarterTurn(CZhuGouJian& column) {
    const sys::Matrix44 o = ColumnDetailOrientation(column);
    sys::Matrix44& p = column.placement;
    // Only the upper left 2x2 part is compared, and exactly. If it differs from the detail's
    // orientation, the placement keeps its turn.
    if (!(o.m[0][0] == p.m[0][0] && o.m[0][1] == p.m[0][1] && o.m[1][0] == p.m[1][0] && o.m[1][1] == p.m[1][1]))
        return;
    // Resets the turn to identity. If it stayed, the turn already drawn into the section would be
    // applied a second time.
    p.m[0][0] = 1;
    p.m[0][1] = 0;
    p.m[1][0] = 0;
    p.m[1][1] = 1;
}

void RebuildBars(CZhuGouJian& stored, sys::Transaction& transaction) {
    // The old bars go first, so that the column does not hold both sets when the new ones are
    // connected.
    EraseColumnRebars(stored, &transaction);
    std::vector<std::unique_ptr<CZhuJin_GangJin>> bars;
    BuildColumnBars(stored, &transaction, bars, ColumnThroughLength(stored), 0);
    UpdateColumnConnections(stored, bars, &transaction);
}

// Works from the bars the column has at this moment, so after a bar rebuild it sees the new ones.
// Each run is copied into its own piece, and the copies only serve as input for the stirrups.
void RebuildStirrups(CZhuGouJian& stored, sys::Transaction& transaction) {
    EraseColumnStirrupSets(stored, &transaction);
    std::vector<std::unique_ptr<CZhuJin_GangJin>> pieces;
    for (const std::uint64_t id : stored.barRebarIds) {
        const auto* bar = dynamic_cast<const CZhuJin_GangJin*>(transaction.GetObject(id, false));
        if (bar == nullptr) continue;
        for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n) {
            auto piece = std::make_unique<CZhuJin_GangJin>();
            bar->CloneRun(piece.get(), n);
            pieces.push_back(std::move(piece));
        }
    }
    std::vector<const CZhuJin_GangJin*> views;
    // The views do not own anything; pieces must outlive the rebuild call.
    for (const auto& piece : pieces) views.push_back(piece.get());
    std::vector<ColumnZone> zones;
    ComputeStirrupZones(stored, zones);
    RebuildColumnStirrups(stored, transaction, zones, views);
}

} // namespace

DetailWriteBack WriteColumnDetailBack(const ZhuDaYang& detail, CZhuGouJian& edited, std::uint64_t handle) {
    DetailWriteBack result;
    {
        // The temporary column is needed only until its section has been copied.
        const CZhuGouJian made(detail);
        TakeSection(edited, made);
    }
    DropQuarterTurn(edited);
    sys::Database* database = OpenDatabase();
    sys::Transaction* transaction = database != nullptr ? database->BeginTransaction() : nullptr;
    // Leaves all result flags false, although edited has already taken the new section.
    if (transaction == nullptr) return result;
    auto* stored = dynamic_cast<CZhuGouJian*>(transaction->GetObject(handle, true));
    if (stored != nullptr) {
        // Both answers are taken before the clone, after which the two columns would no longer
        // differ. A moved bar dot makes both true, while a changed stirrup spacing makes only the
        // second true.
        result.barsRebuilt = !SameBars(*stored, &edited);
        result.stirrupsRebuilt = !SameSection(*stored, &edited);
        // A new name alone decides no rebar but is still the user's edit: the column is
        // always written, its rebar made anew only where it has to be.
        edited.Clone(stored);
        result.written = true;
        if (result.barsRebuilt) RebuildBars(*stored, *transaction);
        if (result.stirrupsRebuilt) RebuildStirrups(*stored, *transaction);
    }
    // Also reached when the handle names no column, so the opened transaction does not stay open.
    transaction->Commit();
    return result;
}

} // namespace pellimor

// The column's calculation: its bars, then (unless the column below carries them) its
// stirrup sets, added to the column's floor, core sets last.
#include "plugins/pellimor/columncalc/register_column_calculation.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/column_rebar_ids.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_anchorage.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_calc_context.h"
#include "plugins/pellimor/columncalc/column_connections.h"
#include "plugins/pellimor/columncalc/column_stirrups.h"
#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/rebar/rebar_calculation_hook.h"

namespace pellimor {
namespace {

// Each new object goes into the database through the transaction, its id into the list and
// the entity onto the floor; the local object is freed by the caller's list.
template <typename T>
void AddToFloor(std::vector<std::unique_ptr<T>>& objects, sys::Transaction& transaction,
                sys::BlockTable* floor, std::vector<std::uint64_t>& ids) {
    // The list keeps ownership, so an object without an id is simply freed with it. A missing
    // floor doesn't stop the loop: the object still gets its id into ids, only the entity is not
    // appended.
    for (const std::unique_ptr<T>& object : objects) {
        if (object == nullptr) continue;
        const std::uint64_t id = transaction.AddObject(object.get());
        if (id == 0) continue;
        ids.push_back(id);
        if (floor != nullptr) floor->AppendEntity(object.get());
    }
}

// Gives the member function the plain signature the calculation hook stores; the column arrives as
// a reference, so the hook's caller must have one.
void LayOutColumnRebar(CZhuGouJian& column, sys::Transaction* transaction,
                       const std::vector<sys::PartitionEdge>* edges, sys::PartitionObj* partitions,
                       int startTick) {
    column.LayOutRebar(transaction, edges, partitions, startTick);
}

} // namespace

// The order matters: old rebar is erased first, bars come before stirrups because the lap zones
// and the foundation depth are read from the finished bars, and the cap and colour follow last. A
// locked column returns untouched. A section height of 0 returns after the erase, so such a column
// gets no new bars, stirrups, cap rebar or colour.
void CZhuGouJian::LayOutRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                              sys::PartitionObj* partitions, int startTick) {
    if (IsLocked()) return;
    const CalculationRunScope run(startTick);
    EraseRebar(transaction);
    std::vector<ColumnZone> zones;
    std::int32_t length = 0;
    const bool ownStirrups = ComputeColumnCalcContext(*this, zones, length);
    const std::int32_t height = section.Height(BlockId());
    if (height == 0) return;

    std::vector<std::unique_ptr<CZhuJin_GangJin>> bars;
    BuildColumnBars(*this, transaction, bars, ColumnThroughLength(*this), startTick);

    std::vector<std::unique_ptr<CGuJin_GangJin>> sets;
    if (ownStirrups) {
        // Borrowed pointers into bars, which must not lose an element while made is in use.
        std::vector<const CZhuJin_GangJin*> made;
        for (const auto& bar : bars)
            made.push_back(bar.get());
        // The depth goes in as the section's present value and may come back changed, so it is
        // written back to the section before the stirrups are built.
        int depth = section.FoundationThickness();
        const int mode = EstimateFoundationDepth(made, depth);
        section.SetFoundationThickness(depth);
        const std::vector<ColumnZone> laps =
            CollectLapZones(made, section.bottomOffset, height, section.topDeduction);
        // The stirrups lie on the bar line: the concrete outline less the cover.
        if (!sectionOutlines.empty()) sectionOutlines.front().OffsetEdges(kStirrupLineCover);
        // Has to follow the offset of the first outline, which is changed in place.
        BuildColumnStirrups(*this, sets, zones, laps, mode, length);
        // Sets without a core zone move to the front and core sets to the back, each group keeping
        // its order. This is also the order of their ids in stirrupRebarIds. The null test
        // protects the dereference.
        std::stable_partition(sets.begin(), sets.end(), [](const std::unique_ptr<CGuJin_GangJin>& s) {
            return s == nullptr || !NamesCoreZone(*s);
        });
    }
    // Without a transaction the sets are computed but stored nowhere, and go when this function
    // returns.
    if (transaction != nullptr) {
        auto* floor = static_cast<sys::BlockTable*>(transaction->GetObject(BlockId(), true));
        AddToFloor(sets, *transaction, floor, stirrupRebarIds);
    }
    UpdateColumnConnections(*this, bars, transaction);
    cap.GenerateRebar(transaction, edges, partitions);
    SetColor(ColumnColourOf(CurrentColumnSettings().computedColour));
}

void RegisterColumnCalculation() {
    sys::RebarCalculationHook<CZhuGouJian>() = &LayOutColumnRebar;
}

} // namespace pellimor

// The column's side of the calculation batch: computing its bars and stirrup sets, forgetting
// them, and handing their ids to the rebar list in the list's order.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_anchorage.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_calc_context.h"
#include "plugins/pellimor/columncalc/column_connections.h"
#include "plugins/pellimor/columncalc/column_stirrups.h"
#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/color.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace pellimor {
namespace {

constexpr double kStirrupLineCover = 40;

sys::Color ColourOf(std::uint32_t word) {
    return sys::Color::FromRgb(static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>((word >> 8) & 0xFF),
                               static_cast<std::uint8_t>((word >> 16) & 0xFF));
}

bool IsCoreSet(const CGuJin_GangJin& set) { return set.text.find(L"核心") != std::wstring::npos; }

const sys::HandledObject* ObjectOf(std::uint64_t id) {
    sys::Database* database = OpenDatabase();
    return database != nullptr && id != 0 ? database->GetObject(id) : nullptr;
}

// Each new object goes into the database through the transaction, its id into the list and
// the entity onto the floor; the local object is freed by the caller's list.
template <typename T>
void AddToFloor(std::vector<std::unique_ptr<T>>& objects, sys::Transaction& transaction, sys::BlockTable* floor,
                std::vector<std::uint64_t>& ids) {
    for (const std::unique_ptr<T>& object : objects) {
        if (object == nullptr) continue;
        const std::uint64_t id = transaction.AddObject(object.get());
        if (id == 0) continue;
        ids.push_back(id);
        if (floor != nullptr) floor->AppendEntity(object.get());
    }
}

} // namespace

void CZhuGouJian::EraseRebar(sys::Transaction* transaction) {
    EraseColumnStirrupSets(*this, transaction);
    EraseColumnRebars(*this, transaction);
    stirrupRebarIds.clear();
    barRebarIds.clear();
    cap.ClearBars(transaction);
    SetColor(ColourOf(CurrentColumnSettings().defaultColour));
}

void CZhuGouJian::TransformBy(const sys::Matrix44& matrix) {
    placement = sys::Matrix44::Multiply(placement, matrix);
    cap.TransformOutline(matrix);
    // The hatch of a locked column lies in plan: it is built again where the column now is.
    hatchCache.Free();
    // Bars computed for the old place are wrong in the new one; their erasure joins the
    // command's own step when one is open, so that one undo brings both back.
    sys::Database* database = OpenDatabase();
    sys::Transaction* transaction = database != nullptr ? database->BeginTransaction() : nullptr;
    EraseRebar(transaction);
    if (transaction != nullptr) transaction->Commit();
}

void CZhuGouJian::ClearRebar(std::vector<std::uint64_t>* handles) {
    if (handles != nullptr) {
        handles->insert(handles->end(), stirrupRebarIds.begin(), stirrupRebarIds.end());
        handles->insert(handles->end(), barRebarIds.begin(), barRebarIds.end());
    }
    EraseRebar(nullptr);
}

void CZhuGouJian::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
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
        std::vector<const CZhuJin_GangJin*> made;
        for (const auto& bar : bars) made.push_back(bar.get());
        int depth = section.FoundationThickness();
        const int mode = EstimateFoundationDepth(made, depth);
        section.SetFoundationThickness(depth);
        const std::vector<ColumnZone> laps = CollectLapZones(made, section.bottomOffset, height, section.topDeduction);
        // The stirrups lie on the bar line: the concrete outline less the cover.
        if (!sectionOutlines.empty()) sectionOutlines.front().OffsetEdges(kStirrupLineCover);
        BuildColumnStirrups(*this, sets, zones, laps, mode, length);
        std::stable_partition(sets.begin(), sets.end(),
                              [](const std::unique_ptr<CGuJin_GangJin>& s) { return s == nullptr || !IsCoreSet(*s); });
    }
    if (transaction != nullptr) {
        auto* floor = static_cast<sys::BlockTable*>(transaction->GetObject(BlockId(), true));
        AddToFloor(sets, *transaction, floor, stirrupRebarIds);
    }
    UpdateColumnConnections(*this, bars, transaction);
    cap.GenerateRebar(transaction, edges, partitions);
    SetColor(ColourOf(CurrentColumnSettings().computedColour));
}

int CZhuGouJian::CollectRebar(sys::HandledTableOnlyAdd* list, int option) {
    (void)option;
    return CollectRebarIn(list, nullptr);
}

int CZhuGouJian::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const {
    if (list == nullptr) return 0;
    const std::int32_t wanted = partition != nullptr ? partition->Selected() : 0;
    auto inPartition = [&](sys::Point2d p) {
        if (partition == nullptr) return true;
        const sys::Point2d plan = placement.TransformPoint2d(p);
        return partition->IndexOfPoint(&plan) == wanted;
    };
    int added = 0;
    auto hand = [&](std::uint64_t id) {
        list->AddRebarId(id);
        ++added;
    };
    auto bars = [&](bool dowels) {
        for (std::uint64_t id : barRebarIds) {
            const sys::HandledObject* object = ObjectOf(id);
            if (object == nullptr || !object->IsKindOf(&CZhuJin_GangJin::ClassDesc)) continue;
            const auto& bar = static_cast<const CZhuJin_GangJin&>(*object);
            if (bar.barSet.isDowel != dowels || (!dowels && bar.barSet.jointType == 0)) continue;
            if (!inPartition(bar.runs.empty() ? sys::Point2d() : bar.runs.front().position)) continue;
            hand(id);
        }
    };
    const ColumnFloorSettings& floor = GetFloorSettings(BlockId());
    const StirrupCountList& rules =
        floor.stirrupCounts.empty() ? CurrentColumnSettings().stirrupCounts : floor.stirrupCounts;
    auto stirrups = [&](bool base, bool tie, bool core) {
        for (std::uint64_t id : stirrupRebarIds) {
            const sys::HandledObject* object = ObjectOf(id);
            if (object == nullptr || !object->IsKindOf(&CGuJin_GangJin::ClassDesc)) continue;
            auto& set = const_cast<CGuJin_GangJin&>(static_cast<const CGuJin_GangJin&>(*object));
            if ((set.baseZone != 0) != base || (set.shapeKind == kStraightTie) != tie || IsCoreSet(set) != core) continue;
            const sys::Point2d first = set.paths.empty() || set.paths.front().empty() ? sys::Point2d()
                                                                                       : set.paths.front().front().point;
            if (!inPartition(first)) continue;
            // The counts follow the rules in force when the list is made.
            if (!base) set.AdjustCounts(rules, *this);
            hand(id);
        }
    };
    bars(false);
    for (bool core : {false, true})
        for (bool tie : {false, true}) stirrups(false, tie, core);
    bars(true);
    for (bool core : {false, true})
        for (bool tie : {false, true}) stirrups(true, tie, core);
    return added + cap.CollectRebar(list);
}

} // namespace pellimor

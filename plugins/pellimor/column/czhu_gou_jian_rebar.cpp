// The column's side of the calculation batch: its bars and stirrup sets computed through the
// calculation handed over (columncalc/), forgotten, and their ids handed to the rebar list in
// the list's order.
#include "plugins/pellimor/column/column_rebar_ids.h"

#include <cstdint>
#include <vector>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/color.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/rebar_calculation_hook.h"

namespace pellimor {
namespace {

const sys::HandledObject* ObjectOf(std::uint64_t id) {
    sys::Database* database = OpenDatabase();
    return database != nullptr && id != 0 ? database->GetObject(id) : nullptr;
}

void EraseIds(std::vector<std::uint64_t>& ids, sys::Transaction* transaction) {
    if (transaction == nullptr) return;
    for (std::uint64_t id : ids)
        if (sys::HandledObject* object = transaction->GetObject(id, true)) object->SetErased();
    ids.clear();
}

} // namespace

sys::Color ColumnColourOf(std::uint32_t word) {
    return sys::Color::FromRgb(static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>((word >> 8) & 0xFF),
                               static_cast<std::uint8_t>((word >> 16) & 0xFF));
}

bool NamesCoreZone(const CGuJin_GangJin& set) { return set.text.find(L"核心") != std::wstring::npos; }

bool IsCoreStirrupSet(const CGuJin_GangJin& set) { return set.text.find(L"核心箍") != std::wstring::npos; }

void EraseColumnRebars(CZhuGouJian& column, sys::Transaction* transaction) {
    EraseIds(column.barRebarIds, transaction);
}

void EraseColumnStirrupSets(CZhuGouJian& column, sys::Transaction* transaction) {
    EraseIds(column.stirrupRebarIds, transaction);
}

void CZhuGouJian::EraseRebar(sys::Transaction* transaction) {
    EraseColumnStirrupSets(*this, transaction);
    EraseColumnRebars(*this, transaction);
    stirrupRebarIds.clear();
    barRebarIds.clear();
    cap.ClearBars(transaction);
    SetColor(ColumnColourOf(CurrentColumnSettings().defaultColour));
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
    sys::ComputeThroughHook(*this, transaction, edges, partitions, startTick);
}

int CZhuGouJian::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj* partition) {
    return CollectRebarIn(list, partition);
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
            if ((set.baseZone != 0) != base || (set.shapeKind == kStraightTie) != tie || IsCoreStirrupSet(set) != core)
                continue;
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

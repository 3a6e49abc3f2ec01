#include "host/quantity/formwork/run_mold_calculation.h"

#include <memory>

#include "host/frame/calc_context.h"
#include "host/quantity/formwork/compute_mold_dialog.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/shell/app_f.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/ui/text/text_string.h"

namespace {

bool IsLockedMember(const sys::Entity* entity) {
    if (!entity || !entity->IsKindOfName("ZrRebarOwner")) return false;
    return static_cast<const sys::ZrRebarOwner*>(entity)->IsLocked();
}

// Adds every live member of the list to the collector, in one calculation (their cuts made
// current first); `clear` empties the stored entries of the unlocked ones (first pass only).
void AddMembers(sys::MoldCollector& collector, sys::InDatabase& database, const std::vector<std::uint64_t>& ids,
                FloorMoldData* clear) {
    std::vector<sys::Entity*> entities;
    for (std::uint64_t id : ids) {
        sys::HandledObject* object = database.GetObject(id);
        sys::Entity* entity = object ? sys::AsEntity(object) : nullptr;
        if (!entity) continue;
        entities.push_back(entity);
        if (clear && !IsLockedMember(entity)) clear->ClearMember(id);
    }
    collector.AddEntities(entities);
}

// The collector's rows; a failure of the solid Boolean ("err") leaves what was computed
// before it.
std::vector<sys::MoldResultRow> Compute(sys::MoldCollector& collector, const sys::MoldCollector::Regions* regions) {
    std::vector<sys::MoldResultRow> rows;
    try {
        collector.Compute(regions, rows);
    } catch (const char*) {
    }
    return rows;
}

} // namespace

bool CalculateMoldQuantities(sys::InDatabase& database, std::uint64_t floorId, const sys::PartitionTask* partitions,
                             bool joints, std::vector<std::uint64_t>& members) {
    sys::MoldCollector::Regions regions;
    if (partitions)
        for (const sys::PartitionTaskPath& path : partitions->Paths()) regions.push_back(path.points);
    const sys::MoldCollector::Regions* paths = partitions && !regions.empty() ? &regions : nullptr;

    FloorMoldData& data = GetFloorMoldData(floorId);
    {
        sys::MoldCollector collector(0);
        AddMembers(collector, database, members, &data);
        for (const sys::MoldResultRow& row : Compute(collector, paths)) {
            if (!row.entity || IsLockedMember(row.entity)) continue;
            const std::uint64_t id = row.entity->Handle();
            ui::String area;
            sys::MoldResultRow::AreaFormula(row, area);
            data.SetAreaFormula(id, row.regionIndex, area);
            if (!joints) {
                ui::String volume;
                sys::MoldResultRow::VolumeFormula(row, volume);
                data.SetVolumeFormula(id, row.regionIndex, volume);
            }
        }
    }
    if (joints) {
        // The joint pass: volumes only, members drawn with their joint zones.
        sys::MoldCollector collector(1);
        AddMembers(collector, database, members, nullptr);
        for (const sys::MoldResultRow& row : Compute(collector, paths)) {
            if (!row.entity || IsLockedMember(row.entity)) continue;
            ui::String volume;
            sys::MoldResultRow::VolumeFormula(row, volume);
            data.SetVolumeFormula(row.entity->Handle(), row.regionIndex, volume);
        }
    }
    members.clear();
    return WriteMoldData(data);
}

void RunMoldCalculation() {
    sys::DocumentA* document = theAppF.document;
    sys::InDatabase* database = document ? document->GetInDatabase() : nullptr;
    if (!database) return;
    const std::uint64_t floorId = database->CurrentFloorId();
    if (floorId == 0) return;
    auto* floor = dynamic_cast<sys::InBlockTable*>(database->Lookup(floorId));
    const bool partitioned = floor && floor->Partitions().Paths().size() > 0;

    ComputeMoldDialog dialog(!partitioned);
    if (dialog.ShowDialog(theAppF.GetMainWindow()) == 0) {
        CalcMemberList.clear();
        return;
    }
    const std::size_t members = CalcMemberList.size();
    const bool written = CalculateMoldQuantities(
        *database, floorId, partitioned && MoldCalcByPartition ? &floor->Partitions() : nullptr,
        MoldCalcJoints, CalcMemberList);
    theAppF.ShowPrompt(MoldCalculationNotice(members, written).c_str());
}

std::wstring MoldCalculationNotice(std::size_t members, bool written) {
    if (!written) return L"!模板计算完成，但模板文件未能写入";
    return L"模板计算完成：" + std::to_wstring(members) + L"个构件";
}

#include "host/quantity/formwork/run_mold_calculation.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "host/frame/calc_context.h"
#include "host/quantity/formwork/compute_mold_dialog.h"
#include "host/quantity/formwork/mold_calculation_record.h"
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

sys::HandledObject* RunMoldCalculationLiveObject(sys::InDatabase& database, std::uint64_t id) {
    sys::HandledObject* object = database.Lookup(id);
    return object && !object->IsErased() ? object : nullptr;
}

bool IsLockedMember(const sys::Entity* entity) {
    if (!entity || !entity->IsKindOfName("ZrRebarOwner")) return false;
    return static_cast<const sys::ZrRebarOwner*>(entity)->IsLocked();
}

// Adds every live member of the list to the collector, in one calculation (their cuts made
// current first); `clear` empties the stored entries of the unlocked ones that `Writes`
// (first pass only).
template <typename Writes>
void AddMembers(sys::MoldCollector& collector, sys::InDatabase& database, const std::vector<std::uint64_t>& ids,
                FloorMoldData* clear, const Writes& writes) {
    std::vector<sys::Entity*> entities;
    for (std::uint64_t id : ids) {
        sys::HandledObject* object = database.GetObject(id);
        sys::Entity* entity = object ? sys::AsEntity(object) : nullptr;
        if (!entity) continue;
        entities.push_back(entity);
        if (clear && writes(id) && !IsLockedMember(entity)) clear->ClearMember(id);
    }
    collector.AddEntities(entities, &database);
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

// The calculation over `members`; only the formulas of the members that `writes` takes are
// stored, and their record of what they were measured against.
template <typename Writes>
void Calculate(sys::InDatabase& database, FloorMoldData& data, const sys::PartitionTask* partitions, bool joints,
               const std::vector<std::uint64_t>& members, const Writes& writes) {
    sys::MoldCollector::Regions regions;
    if (partitions)
        for (const sys::PartitionTaskPath& path : partitions->Paths()) regions.push_back(path.points);
    const sys::MoldCollector::Regions* paths = partitions && !regions.empty() ? &regions : nullptr;

    std::map<std::uint64_t, std::set<std::uint64_t>> neighbours;
    {
        sys::MoldCollector collector(0);
        AddMembers(collector, database, members, &data, writes);
        for (const sys::MoldResultRow& row : Compute(collector, paths)) {
            if (!row.entity || IsLockedMember(row.entity)) continue;
            const std::uint64_t id = row.entity->Handle();
            if (!writes(id)) continue;
            for (std::uint64_t other : row.neighbours)
                if (other != id && other != 0) neighbours[id].insert(other);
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
        AddMembers(collector, database, members, nullptr, writes);
        for (const sys::MoldResultRow& row : Compute(collector, paths)) {
            if (!row.entity || IsLockedMember(row.entity) || !writes(row.entity->Handle())) continue;
            const std::uint64_t id = row.entity->Handle();
            for (std::uint64_t other : row.neighbours)
                if (other != id && other != 0) neighbours[id].insert(other);
            ui::String volume;
            sys::MoldResultRow::VolumeFormula(row, volume);
            data.SetVolumeFormula(id, row.regionIndex, volume);
        }
    }
    // What each written member was measured as and against, after the cut pass made its
    // stored cuts current.
    MoldCalculationRecord& record = data.calculation;
    record.byPartition = partitions != nullptr;
    record.joints = joints;
    for (std::uint64_t id : members) {
        sys::HandledObject* object = RunMoldCalculationLiveObject(database, id);
        if (!object || !writes(id)) continue;
        MoldCalculatedMember& member = record.members[id];
        member.fingerprint = MemberFingerprint(*object);
        member.neighbours.insert(neighbours[id].begin(), neighbours[id].end());
        member.formulas = MemberFormulas(data, id);
        record.live.insert(id);
    }
}

const sys::PartitionTask* FloorPartitions(sys::InDatabase& database, std::uint64_t floorId) {
    auto* floor = dynamic_cast<sys::InBlockTable*>(database.Lookup(floorId));
    return floor && !floor->Partitions().Paths().empty() ? &floor->Partitions() : nullptr;
}

} // namespace

bool CalculateMoldQuantities(sys::InDatabase& database, std::uint64_t floorId, const sys::PartitionTask* partitions,
                             bool joints, std::vector<std::uint64_t>& members) {
    FloorMoldData& data = GetFloorMoldData(floorId);
    // A new calculation starts what each member depends on afresh.
    for (std::uint64_t id : members)
        data.calculation.members.erase(id);
    Calculate(database, data, partitions, joints, members, [](std::uint64_t) { return true; });
    members.clear();
    return WriteMoldData(data);
}

std::vector<std::uint64_t> RefreshMoldQuantities(sys::InDatabase& database, FloorMoldData& data) {
    MoldCalculationRecord& record = data.calculation;
    std::set<std::uint64_t> live, changed, gone;
    for (const auto& [id, member] : record.members) {
        sys::HandledObject* object = RunMoldCalculationLiveObject(database, id);
        if (!object) continue;
        live.insert(id);
        if (MemberFingerprint(*object) != member.fingerprint) changed.insert(id);
    }
    std::set_symmetric_difference(live.begin(), live.end(), record.live.begin(), record.live.end(),
                                  std::inserter(gone, gone.end()));
    auto dependsOn = [&record](std::uint64_t id, const std::set<std::uint64_t>& others) {
        const auto m = record.members.find(id);
        if (m == record.members.end()) return false;
        for (std::uint64_t other : m->second.neighbours)
            if (others.count(other)) return true;
        return false;
    };
    // Formulas edited by hand since the calculation are the user's: never written over here.
    std::set<std::uint64_t> edited;
    for (std::uint64_t id : live)
        if (MemberFormulas(data, id) != record.members[id].formulas) edited.insert(id);
    if (!gone.empty()) {
        // Members erased, undone or brought back since the formulas were written: the others
        // that met them are measured again against the floor as it stands, unless their
        // formulas were edited (the user recomputes those). Their records may differ from the
        // calculation's without a change of theirs: the erase or undo itself cut the beams
        // around the member that went again, which rewrites their stored cuts.
        std::set<std::uint64_t> rewrite;
        for (std::uint64_t id : live) {
            if (!gone.count(id) && !dependsOn(id, gone)) continue;
            if (edited.count(id)) {
                // Once the live members replace the calculation's below, the member that went
                // shows as gone no more: the flag keeps these named.
                record.members[id].outOfDate = true;
            } else {
                rewrite.insert(id);
            }
        }
        for (std::uint64_t id : rewrite) changed.erase(id);
        std::vector<std::uint64_t> around;
        for (std::uint64_t id : live)
            if (!changed.count(id)) around.push_back(id);
        // The floor's file keeps what was found, so that a save and a reopen tell the same; a
        // write that fails leaves it to the project's save.
        data.modified = true;
        if (!rewrite.empty()) {
            const sys::PartitionTask* partitions =
                record.byPartition ? FloorPartitions(database, data.floorId) : nullptr;
            Calculate(database, data, partitions, record.joints, around,
                      [&rewrite](std::uint64_t id) { return rewrite.count(id) != 0; });
            // The cut pass brought the others' stored cuts up to date too: that is no change
            // of theirs.
            for (std::uint64_t id : around)
                if (sys::HandledObject* object = RunMoldCalculationLiveObject(database, id))
                    record.members[id].fingerprint = MemberFingerprint(*object);
        }
        record.live = live;
        if (!rewrite.empty()) WriteMoldData(data);
    }
    std::vector<std::uint64_t> stale;
    for (std::uint64_t id : live)
        if (changed.count(id) || dependsOn(id, changed) || record.members[id].outOfDate) stale.push_back(id);
    return stale;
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
    const bool written = CalculateMoldQuantities(
        *database, floorId, partitioned && MoldCalcByPartition ? &floor->Partitions() : nullptr,
        MoldCalcJoints, CalcMemberList);
    const std::wstring notice = MoldCalculationNotice(written);
    if (!notice.empty()) theAppF.ShowPrompt(notice.c_str());
}

std::wstring MoldCalculationNotice(bool written) {
    // A run that ends well says nothing; a floor file that could not be written would
    // otherwise pass for a finished calculation whose figures are gone at the next open.
    return written ? std::wstring() : L"!模板计算完成，但模板文件未能写入";
}

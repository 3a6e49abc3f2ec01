/*
 * Copies the source host's answers into flat arrays during construction and serves later questions
 * from them by index, without locking. Arguments outside the arrays, and every floor name, go to
 * the source host one at a time under a single mutex.
 */
#include "plugins/korvath/rules/snapshot_rule_host.h"

namespace korvath {

SnapshotRuleHost::SnapshotRuleHost(BeamRuleHost& source) : source_(source)
{
    // Both ends of each range are included: 101 × 8 × 2 = 1616 cells, and five times as many with
    // the seismic grades. No lock is needed, as no other thread can hold this object yet.
    for (int c = 0; c <= kConcreteLimit; ++c) {
        for (int s = 0; s <= kSteelLimit; ++s) {
            for (const bool large : {false, true}) {
                la_[LaCell(c, s, large)] = source.LaFactor(c, s, large);
                for (int e = 0; e <= kSeismicLimit; ++e)
                    lae_[LaeCell(c, s, e, large)] = source.LaeFactor(c, s, e, large);
            }
        }
    }
    for (int i = 0; i < kWeldFactors; ++i)
        weld_[static_cast<std::size_t>(i)] = source.WeldFactor(i);
    for (int i = 0; i < kJointChanges; ++i)
        jointChanges_[static_cast<std::size_t>(i)] = source.JointLengthChange(i);
    // Later changes of the source's current floor do not show here.
    floorId_ = source.CurrentFloorId();
    seismicGrade_ = source.CurrentFloorSeismicGrade();
    hasFolder_ = source.ProjectFolder(&folder_);
}

int SnapshotRuleHost::LaFactor(int concrete, int steel, bool large)
{
    // Grade 30 with steel 3 and large set is cell (30 × 8 + 3) × 2 + 1 = 487.
    if (InTable(concrete, steel)) return la_[LaCell(concrete, steel, large)];
    const std::lock_guard<std::mutex> hold(sourceLock_);
    return source_.LaFactor(concrete, steel, large);
}

int SnapshotRuleHost::LaeFactor(int concrete, int steel, int seismic, bool large)
{
    // The seismic grade needs its own check: a 5 would land in the cells of the next steel grade.
    if (InTable(concrete, steel) && seismic >= 0 && seismic <= kSeismicLimit)
        return lae_[LaeCell(concrete, steel, seismic, large)];
    const std::lock_guard<std::mutex> hold(sourceLock_);
    return source_.LaeFactor(concrete, steel, seismic, large);
}

int SnapshotRuleHost::WeldFactor(int index)
{
    if (index >= 0 && index < kWeldFactors) return weld_[static_cast<std::size_t>(index)];
    const std::lock_guard<std::mutex> hold(sourceLock_);
    return source_.WeldFactor(index);
}

int SnapshotRuleHost::JointLengthChange(int index)
{
    if (index >= 0 && index < kJointChanges) return jointChanges_[static_cast<std::size_t>(index)];
    const std::lock_guard<std::mutex> hold(sourceLock_);
    return source_.JointLengthChange(index);
}

bool SnapshotRuleHost::ProjectFolder(std::wstring* folder)
{
    // A null pointer just asks whether there is a folder.
    if (hasFolder_ && folder != nullptr) *folder = folder_;
    return hasFolder_;
}

bool SnapshotRuleHost::FloorName(std::uint64_t floorId, std::wstring* name)
{
    const std::lock_guard<std::mutex> hold(sourceLock_);
    return source_.FloorName(floorId, name);
}

} // namespace korvath

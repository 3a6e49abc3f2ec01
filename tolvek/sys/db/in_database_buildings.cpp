// The database's buildings: adding and removing them, and the current building and floor.
#include <algorithm>
#include <memory>

#include "tolvek/sys/db/in_database.h"

namespace sys {

InFloors* InDatabase::AddBuilding(const wchar_t* name, InFloors* source) {
    auto made = std::make_unique<InFloors>(this, name);
    InFloors* building = made.get();
    if (AllocHandle(std::move(made)) == 0)
        return nullptr;
    addedBuildings_.push_back(building);
    building->CopyFloorsFrom(source);
    return building;
}

InFloors* InDatabase::PutBuilding(std::uint64_t handle, const wchar_t* name) {
    auto made = std::make_unique<InFloors>(this, name);
    InFloors* building = made.get();
    made->SetHandle(handle);
    if (!PutObject(handle, std::move(made)))
        return nullptr;
    addedBuildings_.push_back(building);
    return building;
}

void InDatabase::RemoveBuilding(InFloors* building) {
    // The default building is part of the database; a building of another database, or
    // one removed already, is not ours to delete.
    auto it = std::find(addedBuildings_.begin(), addedBuildings_.end(), building);
    if (!building || it == addedBuildings_.end())
        return;
    ClearUndo();
    addedBuildings_.erase(it);
    building->ClearFloors();
    DeleteObject(building->Handle());
    currentBuilding_ = nullptr;
    NotifyFloorChanged();
}

void InDatabase::SetCurrentBuilding(InFloors* building) {
    // Told first: the listener tidies the floor it leaves and puts the view it pushed back
    // into the record of the building it leaves (each building keeps its own view).
    NotifyFloorChanged();
    currentBuilding_ = building == &defaultBuilding_ ? nullptr : building;
}

void InDatabase::SetCurrentFloor(std::uint64_t floor) {
    InFloors& building = CurrentBuilding();
    const auto& floors = building.Floors();
    if (std::find(floors.begin(), floors.end(), floor) == floors.end() || building.CurrentFloor() == floor)
        return;
    ClearUndo();
    // Told first, as for a building: the selection marks and shown bars it clears are on
    // the floor being left.
    NotifyFloorChanged();
    building.SetCurrentFloorId(floor);
}

void InDatabase::NotifyFloorChanged() {
    if (floorListener_)
        floorListener_->OnFloorChanged();
}

} // namespace sys

/*
 * Owns the grip records gathered for the selection, stamping each new one with the current entity
 * id; the returned pointers stay owned by the list and die with Clear.
 */
#include "tolvek/sys/document/grip_list.h"

namespace sys {

GripList::~GripList() {
    locked_ = false;
    // Clear refuses a locked list, so the lock is dropped first.
    Clear();
}

GripRecord* GripList::AddGrip(const Point3d& position, int index) {
    return AddReadyGrip(std::make_unique<Grip>(position, index).release(), index, 0);
}

GripRecord* GripList::AddReadyGrip(Grip* grip, int, int) {
    std::unique_ptr<Grip> owned(grip);
    if (!owned)
        return nullptr;
    auto record = std::make_unique<GripRecord>();
    record->grip = std::move(owned);
    record->entityId = entityId_;
    records_.push_back(std::move(record));
    return records_.back().get();
}

void GripList::Clear() {
    if (locked_)
        return;
    active_ = nullptr;
    records_.clear();
}

} // namespace sys

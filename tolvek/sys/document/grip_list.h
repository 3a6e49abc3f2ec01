// sys::GripList: the grips of the selection, which the document gathers whenever the
// selection changes, and the grip being dragged.
//
// Interim: gathering (the sys::GripArray sink), clearing and the lock byte are here because
// the selection code needs them. Drawing, hit testing, the drag with its preview copy and
// the commit (StartDrag, HitTest, MoveTo, Commit, Draw, DrawDrag) arrive with the grips.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"

namespace sys {

// One grip of the list.
struct GripRecord {
    std::unique_ptr<Grip> grip;          // owned by the list
    std::unique_ptr<Entity> dragCopy;    // the entity's preview copy while dragged, or null
    std::uint64_t entityId = 0;
    std::int32_t x = 0;                  // window position, refreshed on every draw
    std::int32_t y = 0;
};

class GripList final : public GripArray {
public:
    GripList() = default;
    ~GripList();
    GripList(const GripList&) = delete;
    GripList& operator=(const GripList&) = delete;

    // sys::GripArray: each record takes the current entity id.
    GripRecord* AddGrip(const Point3d& position, int index) override;
    GripRecord* AddReadyGrip(Grip* grip, int index, int unused) override;

    // Nothing while locked; else forgets the active record and deletes every record.
    void Clear();
    // The id that the records appended from now on take.
    void SetEntityId(std::uint64_t id) { entityId_ = id; }
    std::uint64_t EntityId() const { return entityId_; }

    std::size_t Count() const { return records_.size(); }
    bool IsEmpty() const { return records_.empty(); }
    const std::vector<std::unique_ptr<GripRecord>>& Records() const { return records_; }

    // Set while a grip drag that a command started runs; a locked list refuses Clear.
    bool IsLocked() const { return locked_; }
    void SetLocked(bool locked) { locked_ = locked; }
    GripRecord* Active() const { return active_; }
    bool HasActive() const { return active_ != nullptr; }

private:
    std::vector<std::unique_ptr<GripRecord>> records_;
    std::uint64_t entityId_ = 0;
    GripRecord* active_ = nullptr;
    bool locked_ = false;
};

} // namespace sys

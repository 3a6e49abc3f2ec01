// sys::GripList: the grips of the selection, which the document gathers whenever the
// selection changes (it is the sys::GripArray sink the entities add their grips to), and the
// grip being dragged with the live copy of its entity.
//
// A drag is click and click: a click picks a grip (HitTest), the mouse moves without a button
// (MoveTo with commit false makes a fresh preview copy at every move), and a second click
// puts it down (MoveTo with commit true, one transaction and so one undo record).
//
//   EMPTY --CollectGrips--> FILLED --HitTest hit--> ACTIVE --MoveTo commit / right click--> EMPTY
//     \                                               ^                          (cancel: FILLED)
//      `--StartDrag (a command's drag)--> LOCKED + ACTIVE: Clear refused until the lock goes
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"

namespace sys {

class GLContext;
class InDatabase;
struct ViewProjection;

// One grip of the list.
struct GripRecord {
    std::unique_ptr<Grip> grip;       // owned by the list
    std::unique_ptr<Entity> dragCopy; // the entity's preview copy while dragged, or null
    std::uint64_t entityId = 0;
    std::int32_t x = 0; // window position (y downwards), refreshed on every draw
    std::int32_t y = 0;
};

class GripList final : public GripArray {
public:
    // Within this many pixels of a grip's window position (each way) a click takes it.
    static constexpr int kHitPixels = 6;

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
    // The document's view asks this while it redraws: a grip is being dragged, so the list
    // keeps its records (the lock above is that flag).
    bool IsDragging() const { return locked_; }
    void SetLocked(bool locked) { locked_ = locked; }
    GripRecord* Active() const { return active_; }
    bool HasActive() const { return active_ != nullptr; }

    // A command's drag of a grip it made (the list takes the grip over): the list is emptied
    // and locked, and the grip's record becomes the active one.
    void StartDrag(std::uint64_t entityId, Grip* grip);
    // Both negative: cancels the drag (the preview copy goes, no record is active); false.
    // Otherwise the first record within kHitPixels of (x, y) becomes active: true; none:
    // false, no record active.
    bool HitTest(int x, int y);
    // Moves the active grip to the point (scale: model units per pixel). Commit: the entity
    // opened for writing moves in one transaction and the list is cleared. Otherwise a fresh
    // copy of the entity moves for the preview. Nothing without an active record; nothing
    // changes for an entity that no longer exists.
    void MoveTo(InDatabase& database, double scale, const Point3d& point, bool snapped, bool commit);
    // Hands the active grip and the typed text to the entity (opened for writing) in one
    // transaction and clears the list; nothing without an active record.
    void Commit(InDatabase& database, const wchar_t* text);

    // Refreshes the window position of every record through the view transform.
    void UpdatePositions(const ViewProjection& view);
    // In the frame's pixel overlay: every grip square in view, without the active record and
    // the other grips of its entity (refreshing the positions through the context).
    void Draw(GLContext& context);
    // In the frame's scene: the active record's preview copy and its grip's drag preview.
    void DrawDrag(GLContext& context);

private:
    // Whether a record is drawn: not while its entity's grip is dragged.
    bool Shown(const GripRecord& record) const;

    std::vector<std::unique_ptr<GripRecord>> records_;
    std::uint64_t entityId_ = 0;
    GripRecord* active_ = nullptr;
    bool locked_ = false;
};

} // namespace sys

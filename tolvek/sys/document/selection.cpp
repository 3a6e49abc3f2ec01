// The document's selection lists (entities and items of the imported drawing), the grips of
// the selection and the entities hidden for a command. UI thread only; each change halts a
// running pick thread first, since the search reads the entries' flags.
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/pick/display_mode.h"

namespace sys {

namespace {

Entity* AsEntity(HandledObject* object) {
    return object && object->IsKindOf(&Entity::ClassDesc) ? static_cast<Entity*>(object) : nullptr;
}

} // namespace

void DocumentA::ClearSelection(bool erase) {
    if (!database_)
        return;
    HaltPickThread(); // the entries' flags change under a search otherwise
    // Erasing changes the model: refused while a command works on it or a transaction is
    // open, so that no command's later commit writes the erased objects back.
    ModelHold hold;
    if (erase && !selection_.empty() && !CanChangeModelFromView(hold))
        return;
    selectionColor_ = 0;
    if (!selection_.empty()) {
        InBlockTable* floor = CurrentFloor();
        if (erase) {
            grips_.SetLocked(false);
            grips_.Clear();
            std::vector<std::uint64_t> erased;
            {
                TransactionScope scope(*database_);
                for (std::uint64_t handle : selection_) {
                    HandledObject* copy = scope->GetObject(handle, true);
                    if (!copy)
                        continue;
                    copy->SetErased();
                    erased.push_back(handle);
                    if (floor)
                        floor->SetEntryFlags(handle, kEntrySelected, false);
                }
                scope.Commit();
            }
            const std::uint32_t tick = GetTickCount();
            for (std::uint64_t handle : erased) {
                if (Entity* entity = AsEntity(database_->Lookup(handle)))
                    entity->OnEditEvent(2, tick);
            }
        } else if (floor) {
            for (std::uint64_t handle : selection_) {
                if (handle != 0)
                    floor->SetEntryFlags(handle, kEntrySelected, false);
            }
        }
        selection_.clear();
    }
    for (CadEntry* pick : cadPicks_)
        pick->flags &= ~kCadEntrySelected;
    cadPicks_.clear();
    if (selectionCallback_)
        selectionCallback_(0, -1);
}

void DocumentA::SelectEntities(const std::uint64_t* handles, int count) {
    HaltPickThread(); // the entries' flags change under a search otherwise
    if (DisplayMode() != kDisplayFloor || count <= 0 || !handles || !CurrentFloor())
        return;
    const SelectionCallback notify = selectionCallback_;
    selectionCallback_ = nullptr;
    SetTool(nullptr);
    selectionCallback_ = notify;
    if (InBlockTable* floor = CurrentFloor()) {
        for (EntityTable& entry : floor->Entries()) {
            if (entry.flags & kEntryHidden)
                continue;
            for (int i = 0; i < count; ++i) {
                if (handles[i] == entry.handle) {
                    entry.flags |= kEntrySelected;
                    selection_.push_back(entry.handle);
                }
            }
        }
    }
    ZoomToEntities(handles, count, 9.0);
    if (selectionCallback_)
        selectionCallback_(count, -1);
    selectionColor_ = 255;
    Redraw();
}

void DocumentA::KeepLastSelected() {
    HaltPickThread(); // the entries' flags change under a search otherwise
    if (selection_.empty())
        return;
    grips_.Clear();
    if (InBlockTable* floor = CurrentFloor()) {
        for (std::size_t i = 0; i + 1 < selection_.size(); ++i) {
            if (selection_[i] != 0)
                floor->SetEntryFlags(selection_[i], kEntrySelected | kEntryHidden, false);
        }
    }
    const std::uint64_t last = selection_.back();
    selection_.assign(1, last);
}

std::uint64_t DocumentA::SelectedAt(int n) const {
    return n < 0 || static_cast<std::size_t>(n) >= selection_.size() ? 0 : selection_[static_cast<std::size_t>(n)];
}

CadEntry** DocumentA::TakeCadSelection(int* count, Matrix44* matrix) {
    HaltPickThread(); // the entries' flags change under a search otherwise
    if (count)
        *count = static_cast<int>(cadPicks_.size());
    for (CadEntry* pick : cadPicks_)
        pick->flags &= ~kCadEntrySelected;
    if (matrix) {
        InBlockTable* floor = CurrentFloor();
        if (floor && floor->Drawing()) {
            const Point3d& at = floor->Drawing()->InsertionPoint();
            *matrix = Matrix44::Translation(-at.x, -at.y, 0.0);
        }
    }
    return cadPicks_.empty() ? nullptr : cadPicks_.data();
}

void DocumentA::CollectGrips() {
    if (!database_)
        return;
    grips_.Clear();
    if (selection_.size() == 1) {
        if (Entity* entity = AsEntity(database_->GetObject(selection_.front()))) {
            grips_.SetEntityId(selection_.front());
            entity->GetGrips(&grips_);
        }
        return;
    }
    // A large selection shows no grips at all.
    for (std::uint64_t handle : selection_) {
        Entity* entity = AsEntity(database_->GetObject(handle));
        if (!entity)
            continue;
        grips_.SetEntityId(handle);
        entity->GetGrips(&grips_);
        if (grips_.Count() > 100) {
            grips_.Clear();
            break;
        }
    }
}

void DocumentA::SetHiddenEntities(const std::vector<Entity*>* entities) {
    HaltPickThread(); // the entries' flags change under a search otherwise
    InBlockTable* floor = CurrentFloor();
    if (!floor)
        return;
    ClearSelection(false);
    for (std::uint64_t handle : hidden_)
        floor->SetEntryFlags(handle, kEntryHidden, false);
    hidden_.clear();
    if (!entities)
        return;
    for (Entity* entity : *entities) {
        const std::uint64_t handle = entity ? entity->Handle() : 0;
        if (handle == 0)
            continue;
        hidden_.push_back(handle);
        floor->SetEntryFlags(handle, kEntryHidden, true);
    }
}

} // namespace sys

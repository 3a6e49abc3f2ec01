// Undo and redo: moving records between the two stacks, applying them in place, and
// disposing the records that fall out. Applying costs the size of the record applied; the
// notification after it tells the members of every record of the stack it moved to.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/undo_record.h"

namespace sys {

bool InDatabase::Undo() {
    // An open transaction's copies would be committed over what undo restores.
    if (transaction_->IsOpen())
        return false;
    const std::uint32_t stamp = GetTickCount();
    NotifyBeforeRestore(undo_, stamp);
    const bool applied = ApplyUndo(undo_, redo_);
    NotifyUndoRedo(redo_, stamp, applied);
    return applied;
}

bool InDatabase::Redo() {
    if (transaction_->IsOpen())
        return false;
    const std::uint32_t stamp = GetTickCount();
    NotifyBeforeRestore(redo_, stamp);
    const bool applied = ApplyUndo(redo_, undo_);
    NotifyUndoRedo(undo_, stamp, applied);
    return applied;
}

bool InDatabase::ApplyUndo(UndoStack& from, UndoStack& to) {
    std::unique_ptr<UndoRecord> record = from.Pop();
    if (!record)
        return false;
    std::uint32_t bits = 0;
    for (UndoEntry& e : record->Entries()) {
        switch (e.state) {
        case kUndoAdded:
            e.object->SetErased();
            e.state = kUndoErased;
            bits |= kBitErased | (IsRebarOwner(e.object) ? kBitErasedMember : 0);
            break;
        case kUndoErased:
            e.object->SetHandle(e.object->Handle());
            e.state = kUndoAdded;
            bits |= kBitAdded | (IsRebarOwner(e.object) ? kBitAddedMember : 0);
            break;
        case kUndoModified: {
            HandledObject* stored = Lookup(e.saved->Handle());
            if (!stored)
                break; // the object is gone: the entry stays as it is
            std::unique_ptr<HandledObject> current;
            try {
                current.reset(CloneBySerialising(stored, nullptr));
            } catch (...) {
            }
            if (!current)
                break;
            const bool labelChanged =
                IsRebarOwner(e.saved.get()) && OwnerLabel(e.saved.get()) != OwnerLabel(stored);
            try {
                CloneBySerialising(e.saved.get(), stored);
            } catch (...) {
                // The class could not read its own record: the stored object is put back
                // and the entry stays as it is.
                try {
                    CloneBySerialising(current.get(), stored);
                } catch (...) {
                }
                break;
            }
            bits |= kBitModified | (labelChanged ? kBitLabelChanged : 0);
            e.saved = std::move(current);
            break;
        }
        case kUndoLocked:
            if (ZrRebarOwner* member = AsRebarOwner(e.object))
                member->SetLocked(false);
            e.state = kUndoUnlocked;
            break;
        case kUndoUnlocked:
            if (ZrRebarOwner* member = AsRebarOwner(e.object))
                member->SetLocked(true);
            e.state = kUndoLocked;
            break;
        default:
            break;
        }
    }
    CurrentBuilding().View() = record->View();
    DisposeUndoRecord(to.Push(std::move(record)));
    NotifyChanged(bits);
    return true;
}

namespace {

// The stored entity of a state-2 entry; null when it is gone or no entity.
Entity* RestoredEntity(const InDatabase& database, const UndoEntry& e) {
    return e.state == kUndoModified && e.saved ? AsEntity(database.Lookup(e.saved->Handle())) : nullptr;
}

} // namespace

void InDatabase::NotifyBeforeRestore(UndoStack& stack, std::uint32_t stamp) {
    if (stack.Count() == 0)
        return;
    // What an entity derives from its neighbours (a beam's cuts) is not part of its record:
    // it is told before and after, so that it can work that out again where it leaves and
    // where it comes to.
    for (const UndoEntry& e : stack.At(stack.Count() - 1)->Entries())
        if (Entity* entity = RestoredEntity(*this, e))
            entity->OnEditEvent(Entity::kEventBeforeRestore, stamp);
}

void InDatabase::NotifyUndoRedo(UndoStack& stack, std::uint32_t stamp, bool applied) {
    const std::int32_t newest = stack.Count() - 1;
    for (std::int32_t i = 0; i <= newest; ++i) {
        for (const UndoEntry& e : stack.At(i)->Entries()) {
            if (applied && i == newest) {
                if (Entity* entity = RestoredEntity(*this, e)) {
                    entity->OnEditEvent(Entity::kEventAfterRestore, stamp);
                    continue;
                }
            }
            if (e.state != kUndoAdded && e.state != kUndoErased)
                continue;
            if (Entity* entity = AsEntity(e.object))
                entity->OnEditEvent(e.state == kUndoAdded ? Entity::kEventCreated : Entity::kEventErased, stamp);
        }
    }
}

void InDatabase::ClearUndo() {
    undo_.Clear(this);
    redo_.Clear(this);
}

std::uint64_t InDatabase::LastModifiedId() const {
    for (std::int32_t i = undo_.Count() - 1; i >= 0; --i) {
        if (const UndoEntry* e = undo_.At(i)->FirstModified())
            return e->saved ? e->saved->Handle() : 0;
    }
    return 0;
}

void InDatabase::DisposeUndoRecord(std::unique_ptr<UndoRecord> record) {
    if (record)
        record->Dispose(this);
}

void InDatabase::DropObjectsHeldByRecords(std::vector<const HandledObject*>& objects,
                                          const UndoRecord* except) const {
    const std::less<const HandledObject*> before;
    std::sort(objects.begin(), objects.end(), before);
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    std::vector<bool> held(objects.size(), false);
    for (const UndoStack* stack : {&undo_, &redo_}) {
        for (std::int32_t i = 0; i < stack->Count(); ++i) {
            const UndoRecord* record = stack->At(i);
            if (record == except)
                continue;
            // Whichever side is shorter is walked and looked up in the other, sorted one.
            if (record->Entries().size() <= objects.size()) {
                for (const UndoEntry& e : record->Entries()) {
                    if (e.state == kUndoModified)
                        continue; // a saved copy, never a stored object
                    const auto at = std::lower_bound(objects.begin(), objects.end(), e.object, before);
                    if (at != objects.end() && *at == e.object)
                        held[static_cast<std::size_t>(at - objects.begin())] = true;
                }
            } else {
                for (std::size_t k = 0; k < objects.size(); ++k) {
                    if (!held[k] && record->Holds(objects[k]))
                        held[k] = true;
                }
            }
        }
    }
    std::size_t kept = 0;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        if (!held[k])
            objects[kept++] = objects[k];
    }
    objects.resize(kept);
}

} // namespace sys

// Undo and redo: moving records between the two stacks, applying them in place, and
// disposing the records that fall out.
#include <memory>
#include <string>
#include <utility>

#include "platform/windows.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/serialised_copy.h"

namespace sys {

namespace {

constexpr std::uint32_t kBitAdded = 0x01;
constexpr std::uint32_t kBitAddedMember = 0x02;
constexpr std::uint32_t kBitErased = 0x04;
constexpr std::uint32_t kBitErasedMember = 0x08;
constexpr std::uint32_t kBitModified = 0x10;
constexpr std::uint32_t kBitLabelChanged = 0x20;

} // namespace

bool InDatabase::Undo() {
    // An open transaction's copies would be committed over what undo restores.
    if (transaction_->IsOpen())
        return false;
    const bool done = ApplyUndo(undo_, redo_);
    NotifyUndoRedo(redo_);
    return done;
}

bool InDatabase::Redo() {
    if (transaction_->IsOpen())
        return false;
    const bool done = ApplyUndo(redo_, undo_);
    NotifyUndoRedo(undo_);
    return done;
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

void InDatabase::NotifyUndoRedo(UndoStack& stack) {
    const std::uint32_t stamp = GetTickCount();
    for (std::int32_t i = 0; i < stack.Count(); ++i) {
        for (const UndoEntry& e : stack.At(i)->Entries()) {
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
        for (const UndoEntry& e : undo_.At(i)->Entries()) {
            if (e.state == kUndoModified)
                return e.saved ? e.saved->Handle() : 0;
        }
    }
    return 0;
}

void InDatabase::DisposeUndoRecord(std::unique_ptr<UndoRecord> record) {
    if (record)
        record->Dispose(this);
}

std::unordered_set<const HandledObject*> InDatabase::ObjectsHeldByRecords(const UndoRecord* except) const {
    std::unordered_set<const HandledObject*> held;
    for (const UndoStack* stack : {&undo_, &redo_}) {
        for (std::int32_t i = 0; i < stack->Count(); ++i) {
            const UndoRecord* record = stack->At(i);
            if (record == except)
                continue;
            for (const UndoEntry& e : record->Entries())
                held.insert(e.Object());
        }
    }
    return held;
}

} // namespace sys

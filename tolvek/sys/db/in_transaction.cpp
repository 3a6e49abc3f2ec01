// The database's one transaction: private copies for writing, objects added, and the
// outermost commit that writes the copies back, records one undo record and notifies.
//
// States of the transaction (n = nesting count):
//
//                    Begin                            Begin
//     +----------+ ---------> +------------+ ---------------------> +------------+
//     |  CLOSED  |            | OPEN n = 1 |                        | OPEN n > 1 |
//     |  n = 0   | <--------- |            | <--------------------- |            |
//     +----------+  Commit:   +------------+   Commit: n - 1         +------------+
//        ^  ^       Apply;                                              |
//        |  |       Abort:                                              | Abort: n - 1
//        |  |       Discard                                             v
//        |  |                            +------------------------------------------+
//        |  +--------------------------- |  ABANDONED  n >= 1                       |
//        |     Commit or Abort at n = 1: |  Begin: n + 1; Commit, Abort: n - 1;     |
//        |     Discard                   |  GetObject and AddObject still work, and |
//        |                               |  all of it is discarded at the end       |
//        |                               +------------------------------------------+
//        +---- Reset (database Clear), from any state
//
// GetObject and AddObject while CLOSED, Commit and Abort while CLOSED: throw "err".
// Apply (outermost Commit): copies written back, one undo record pushed, document told.
// Discard (outermost end of an abandoned transaction): copies freed, added objects taken
// off their floors and deleted; no record, no notification.
// A transaction left open keeps n raised: later Begin/Commit pairs only count.
#include "tolvek/sys/db/in_transaction.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/undo_record.h"

namespace sys {

namespace {

// A copy through the object's record, or null when it cannot be copied (writes nothing,
// or its class fails to read its own record).
std::unique_ptr<HandledObject> TransactionCopyOf(const HandledObject* source) {
    try {
        return std::unique_ptr<HandledObject>(CloneBySerialising(source, nullptr));
    } catch (...) {
        return nullptr;
    }
}

} // namespace

InDatabase::InTransaction::InTransaction(InDatabase* database) : database_(database) {}

InDatabase::InTransaction::~InTransaction() = default;

HandledObject* InDatabase::InTransaction::GetObject(std::uint64_t handle, bool forWrite) {
    if (nesting_ == 0)
        throw "err";
    if (!forWrite) {
        HandledObject* stored = database_->Lookup(handle);
        return stored && !stored->IsErased() ? stored : nullptr;
    }
    if (auto it = copies_.find(handle); it != copies_.end()) {
        HandledObject* copy = touched_[it->second].object;
        return copy->IsErased() ? nullptr : copy;
    }
    HandledObject* stored = database_->Lookup(handle);
    if (!stored || stored->IsErased())
        return nullptr;
    std::unique_ptr<HandledObject> copy = TransactionCopyOf(stored);
    if (!copy)
        return nullptr;
    copy->SetHandle(handle);
    HandledObject* result = copy.get();
    copies_.emplace(handle, touched_.size());
    touched_.push_back({result, handle, false, std::move(copy)});
    return result;
}

HandledObject* InDatabase::InTransaction::ReadObject(std::uint64_t handle) {
    if (nesting_ == 0)
        throw "err";
    if (auto it = copies_.find(handle); it != copies_.end()) {
        HandledObject* copy = touched_[it->second].object;
        return copy->IsErased() ? nullptr : copy;
    }
    return GetObject(handle, false);
}

std::uint64_t InDatabase::InTransaction::AddObject(HandledObject* object) {
    if (nesting_ == 0)
        throw "err";
    if (!object)
        return 0;
    std::unique_ptr<HandledObject> copy = TransactionCopyOf(object);
    if (!copy)
        return 0;
    HandledObject* stored = copy.get();
    const std::uint64_t handle = database_->AllocHandle(std::move(copy));
    if (handle == 0)
        return 0;
    // The caller's own object takes the new handle. An object that the database or this
    // transaction already holds under its handle (a stored object or a private copy passed
    // to be duplicated) keeps its own, or it would no longer be found.
    const std::uint64_t own = object->Handle();
    const auto copyIt = copies_.find(own);
    const bool held = database_->Lookup(own) == object ||
                      (copyIt != copies_.end() && touched_[copyIt->second].object == object);
    if (!held)
        object->SetHandle(handle);
    touched_.push_back({stored, handle, true, nullptr});
    if (IsEntityObject(stored) && !IsBar(stored))
        pending_.push_back({static_cast<Entity*>(stored), handle});
    return handle;
}

void InDatabase::InTransaction::Commit() {
    if (nesting_ == 0)
        throw "err";
    if (nesting_ > 1) {
        --nesting_;
        return;
    }
    if (abandoned_) {
        Discard();
        Close();
        return;
    }
    Apply();
}

void InDatabase::InTransaction::Abort() {
    if (nesting_ == 0)
        throw "err";
    abandoned_ = true;
    if (nesting_ > 1) {
        --nesting_;
        return;
    }
    Discard();
    Close();
}

bool InDatabase::InTransaction::StillStored(const Touched& t) const {
    return database_->Lookup(t.handle) == t.object;
}

void InDatabase::InTransaction::Reset() {
    Close();
}

void InDatabase::InTransaction::Close() {
    touched_.clear();
    copies_.clear();
    pending_.clear();
    pendingRecord_.reset();
    nesting_ = 0;
    abandoned_ = false;
}

void InDatabase::InTransaction::Record(HandledObject* object, std::int32_t state) {
    if (!pendingRecord_)
        pendingRecord_ = std::make_unique<UndoRecord>(database_->CurrentBuilding().View());
    pendingRecord_->Add(object, state);
}

void InDatabase::InTransaction::RecordModified(std::unique_ptr<HandledObject> saved) {
    if (!pendingRecord_)
        pendingRecord_ = std::make_unique<UndoRecord>(database_->CurrentBuilding().View());
    pendingRecord_->AddModified(std::move(saved));
}

void InDatabase::InTransaction::Apply() {
    pending_.clear();
    std::uint32_t bits = 0;
    std::exception_ptr failure;
    for (Touched& t : touched_) {
        if (t.isNew) {
            if (!StillStored(t))
                continue;
            Record(t.object, kUndoAdded);
            bits |= kBitAdded | (IsRebarOwner(t.object) ? kBitAddedMember : 0);
            continue;
        }
        const std::unique_ptr<HandledObject> copy = std::move(t.copy);
        HandledObject* stored = database_->Lookup(copy->Handle());
        if (!stored)
            continue;
        if (copy->IsErased()) {
            if (stored->IsErased())
                continue;
            stored->SetErased();
            Record(stored, kUndoErased);
            bits |= kBitErased | (IsRebarOwner(stored) ? kBitErasedMember : 0);
            continue;
        }
        if (SameSerialisation(stored, copy.get()))
            continue;
        const bool labelChanged = IsRebarOwner(stored) && OwnerLabel(stored) != OwnerLabel(copy.get());
        std::unique_ptr<HandledObject> old = TransactionCopyOf(stored);
        if (!old)
            continue;
        try {
            CloneBySerialising(copy.get(), stored);
        } catch (...) {
            // The class could not read its own record: put the stored object back as it was
            // and report the failure once the rest is committed.
            try {
                CloneBySerialising(old.get(), stored);
            } catch (...) {
            }
            if (!failure)
                failure = std::current_exception();
            continue;
        }
        bits |= kBitModified | (labelChanged ? kBitLabelChanged : 0);
        RecordModified(std::move(old));
    }
    std::unique_ptr<UndoRecord> record = std::move(pendingRecord_);
    // Closed before the document hears of the change, so that what it does in answer (a
    // redraw, an undo) meets a closed transaction.
    Close();
    if (record) {
        database_->DisposeUndoRecord(database_->UndoRecords().Push(std::move(record)));
        database_->NotifyChanged(bits);
    }
    if (failure)
        std::rethrow_exception(failure);
}

void InDatabase::InTransaction::Discard() {
    for (auto it = touched_.rbegin(); it != touched_.rend(); ++it) {
        if (!it->isNew || !StillStored(*it))
            continue; // a private copy is freed with the list
        HandledObject* object = it->object;
        const std::uint64_t handle = it->handle;
        // Appending to a floor changed its list at once: take the entry off again.
        if (const Entity* entity = AsEntity(object)) {
            HandledObject* block = database_->Lookup(entity->BlockId());
            if (block && block->IsKindOf(&InBlockTable::ClassDesc)) {
                auto& entries = static_cast<InBlockTable*>(block)->Entries();
                std::erase_if(entries, [handle](const EntityTable& e) { return e.handle == handle; });
            }
        }
        // A floor added in the transaction and inserted into a building leaves it again.
        if (object->IsKindOf(&InBlockTable::ClassDesc)) {
            if (InFloors* building = static_cast<InBlockTable*>(object)->Building())
                if (auto pos = std::find(building->Floors().begin(), building->Floors().end(), handle);
                    pos != building->Floors().end())
                    building->Floors().erase(pos);
        }
        database_->DeleteObject(handle);
    }
}

} // namespace sys

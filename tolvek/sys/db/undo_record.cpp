// Undo records: their entries, what they hold, and their disposal.
#include "tolvek/sys/db/undo_record.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace sys {

// A record collects entries, answers which stored objects they refer to, and gives up what it owns
// in Dispose. Add empties the sorted pointer list that HeldObjects builds on demand and Holds
// searches; AddModified leaves that list alone, because modified entries never enter it. The
// destructor disposes without a database, so it frees the saved copies but deletes no stored
// object.
UndoRecord::UndoRecord(const ViewState& view) : view_(view) {}

UndoRecord::~UndoRecord() {
    Dispose(nullptr);
}

void UndoRecord::Add(HandledObject* object, std::int32_t state) {
    UndoEntry entry;
    entry.object = object;
    // The handle is copied now so that Dispose can look the object up later without reading
    // through a pointer that may no longer be valid.
    entry.handle = object ? object->Handle() : 0;
    entry.state = state;
    entries_.push_back(std::move(entry));
    held_.clear();
    heldMade_ = false;
}

void UndoRecord::AddModified(std::unique_ptr<HandledObject> saved) {
    UndoEntry entry;
    entry.handle = saved ? saved->Handle() : 0;
    entry.saved = std::move(saved);
    entry.state = kUndoModified;
    // An index stays right when entries_ reallocates, where a pointer would not. For states 0, 2,
    // 2 it becomes 1 and stays there.
    if (firstModified_ == kNoEntry)
        firstModified_ = entries_.size();
    entries_.push_back(std::move(entry));
}

const std::vector<const HandledObject*>& UndoRecord::HeldObjects() const {
    if (!heldMade_) {
        held_.clear();
        for (const UndoEntry& e : entries_) {
            if (e.state != kUndoModified)
                held_.push_back(e.object);
        }
        // std::less orders pointers to unrelated objects, which a plain < does not guarantee.
        // Holds has to search with this same order.
        std::sort(held_.begin(), held_.end(), std::less<const HandledObject*>());
        heldMade_ = true;
    }
    return held_;
}

bool UndoRecord::Holds(const HandledObject* object) const {
    const std::vector<const HandledObject*>& held = HeldObjects();
    return std::binary_search(held.begin(), held.end(), object, std::less<const HandledObject*>());
}

const UndoEntry* UndoRecord::FirstModified() const {
    return firstModified_ == kNoEntry ? nullptr : &entries_[firstModified_];
}

void UndoRecord::Dispose(InDatabase* database) {
    std::vector<const HandledObject*> erased;
    // Without a database the list stays empty, and the whole deletion step below is skipped.
    if (database) {
        for (const UndoEntry& e : entries_) {
            if (e.state == kUndoErased)
                erased.push_back(e.object);
        }
    }
    if (!erased.empty()) {
        // Sorted, and without the objects that another record can still restore.
        database->DropObjectsHeldByRecords(erased, this);
        const std::less<const HandledObject*> before;
        for (const UndoEntry& e : entries_) {
            if (e.state != kUndoErased || !std::binary_search(erased.begin(), erased.end(), e.object, before))
                continue;
            // Compares addresses before anything is read through the entry's pointer.
            if (database->Lookup(e.handle) == e.object)
                database->DeleteObject(e.handle);
        }
    }
    entries_.clear(); // frees the saved copies
    firstModified_ = kNoEntry;
    held_.clear();
    heldMade_ = false;
}

} // namespace sys

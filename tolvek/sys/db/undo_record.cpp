// Undo records: their entries and their disposal.
#include "tolvek/sys/db/undo_record.h"

#include <algorithm>
#include <utility>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace sys {

UndoRecord::UndoRecord(const ViewState& view) : view_(view) {}

UndoRecord::~UndoRecord() {
    Dispose(nullptr);
}

void UndoRecord::Add(HandledObject* object, std::int32_t state) {
    UndoEntry entry;
    entry.object = object;
    entry.handle = object ? object->Handle() : 0;
    entry.state = state;
    entries_.push_back(std::move(entry));
}

void UndoRecord::AddModified(std::unique_ptr<HandledObject> saved) {
    UndoEntry entry;
    entry.handle = saved ? saved->Handle() : 0;
    entry.saved = std::move(saved);
    entry.state = kUndoModified;
    entries_.push_back(std::move(entry));
}

void UndoRecord::Dispose(InDatabase* database) {
    const bool erases = database && std::any_of(entries_.begin(), entries_.end(), [](const UndoEntry& e) {
                            return e.state == kUndoErased;
                        });
    if (erases) {
        const auto held = database->ObjectsHeldByRecords(this);
        for (const UndoEntry& e : entries_) {
            if (e.state != kUndoErased || held.count(e.object) != 0)
                continue;
            // Compares addresses before anything is read through the entry's pointer.
            if (database->Lookup(e.handle) == e.object)
                database->DeleteObject(e.handle);
        }
    }
    entries_.clear(); // frees the saved copies
}

} // namespace sys

// sys::UndoStack: at most 30 undo records, oldest first; a 31st push shifts the oldest out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "tolvek/sys/db/undo_record.h"

namespace sys {

class InDatabase;

class UndoStack {
public:
    static constexpr std::int32_t kCapacity = 30;

    UndoStack() = default;
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;

    // Appends the record; when 30 are already held, the oldest is shifted out and returned
    // for the caller to dispose (sys::InDatabase::DisposeUndoRecord). Null otherwise.
    std::unique_ptr<UndoRecord> Push(std::unique_ptr<UndoRecord> record);
    // Removes and returns the newest record; null when empty.
    std::unique_ptr<UndoRecord> Pop();
    // Takes the records out one by one, newest first, and disposes each with the database
    // (or none), so that the last record holding an erased object is the one that frees it.
    void Clear(InDatabase* database);

    std::int32_t Count() const { return count_; }
    // Record i, 0 the oldest; 0 <= i < Count().
    UndoRecord* At(std::int32_t i) const { return records_[static_cast<std::size_t>(i)].get(); }

private:
    std::array<std::unique_ptr<UndoRecord>, kCapacity> records_;
    std::int32_t count_ = 0;
};

} // namespace sys

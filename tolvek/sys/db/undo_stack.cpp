// The bounded stack of undo records.
#include "tolvek/sys/db/undo_stack.h"

#include <utility>

namespace sys {

// Records sit packed from slot 0, so count_ is both the number held and the next free slot. A push
// onto a full stack moves the 29 newer records down one slot and hands the oldest back; Pop and
// Clear work from the newest end.
std::unique_ptr<UndoRecord> UndoStack::Push(std::unique_ptr<UndoRecord> record) {
    std::unique_ptr<UndoRecord> displaced;
    if (count_ == kCapacity) {
        displaced = std::move(records_[0]);
        for (std::int32_t i = 1; i < kCapacity; ++i)
            records_[static_cast<std::size_t>(i - 1)] = std::move(records_[static_cast<std::size_t>(i)]);
        count_ = kCapacity - 1;
    }
    records_[static_cast<std::size_t>(count_)] = std::move(record);
    ++count_;
    return displaced;
}

std::unique_ptr<UndoRecord> UndoStack::Pop() {
    if (count_ == 0)
        return nullptr;
    --count_;
    return std::move(records_[static_cast<std::size_t>(count_)]);
}

void UndoStack::Clear(InDatabase* database) {
    // Each record has already left the stack when it is disposed.
    while (std::unique_ptr<UndoRecord> record = Pop())
        record->Dispose(database);
}

} // namespace sys

/*
 * Looks up, appends and deletes the entries the list owns. Removing one shifts the indexes behind
 * it, but pointers to the remaining entries stay valid, because only their unique_ptrs move.
 */
#include "plugins/pellimor/detail/data_list_ex.h"

#include <algorithm>

namespace pellimor {

DataBase_DaYang* DataListEx::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return entries_[static_cast<std::size_t>(index)].get();
}

// A null entry is dropped, so Count does not always grow.
void DataListEx::Add(std::unique_ptr<DataBase_DaYang> entry) {
    if (entry != nullptr) entries_.push_back(std::move(entry));
}

void DataListEx::RemoveAt(int index) {
    if (index < 0 || index >= Count()) return;
    entries_.erase(entries_.begin() + index);
}

void DataListEx::Remove(const DataBase_DaYang* entry) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const std::unique_ptr<DataBase_DaYang>& own) { return own.get() == entry; });
    if (found != entries_.end()) entries_.erase(found);
}

} // namespace pellimor

#include "plugins/pellimor/detail/data_list_ex.h"

namespace pellimor {

DataBase_DaYang* DataListEx::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return entries_[static_cast<std::size_t>(index)].get();
}

void DataListEx::Add(std::unique_ptr<DataBase_DaYang> entry) {
    if (entry != nullptr) entries_.push_back(std::move(entry));
}

void DataListEx::RemoveAt(int index) {
    if (index < 0 || index >= Count()) return;
    entries_.erase(entries_.begin() + index);
}

} // namespace pellimor

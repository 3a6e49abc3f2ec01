/*
 * Keeps one entry list for each building id. A returned reference survives the adding of other
 * ids, but ReplaceList destroys the list that earlier references to its id point to.
 */
#include "plugins/pellimor/detail/dong_data_list_ex.h"

namespace pellimor {

DataListEx& Dong_DataListEx::ListFor(std::uint64_t buildingId) {
    // Indexing the map inserts a null pointer for a new id; it is filled at once because
    // EntryCount dereferences every list.
    std::unique_ptr<DataListEx>& list = lists[buildingId];
    if (list == nullptr) list = std::make_unique<DataListEx>();
    return *list;
}

DataListEx& Dong_DataListEx::ReplaceList(std::uint64_t buildingId) {
    std::unique_ptr<DataListEx>& list = lists[buildingId];
    list = std::make_unique<DataListEx>();
    return *list;
}

int Dong_DataListEx::EntryCount() const {
    int count = 0;
    for (const auto& [id, list] : lists)
        count += list->Count();
    return count;
}

} // namespace pellimor

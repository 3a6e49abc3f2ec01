// Dong_DataListEx: a detail database for every building (栋) of a project, keyed by the
// building's id; iteration (and the template files) run in ascending id.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "plugins/pellimor/detail/data_list_ex.h"

namespace pellimor {

class Dong_DataListEx {
public:
    Dong_DataListEx() = default;
    virtual ~Dong_DataListEx() = default;
    Dong_DataListEx(const Dong_DataListEx&) = delete;
    Dong_DataListEx& operator=(const Dong_DataListEx&) = delete;

    // Deletes every list, with its entries and drawings.
    void Clear() { lists.clear(); }
    // The building's list, made empty when the id has none.
    DataListEx& ListFor(std::uint64_t buildingId);
    // A new empty list stored under the id, replacing any list stored there.
    DataListEx& ReplaceList(std::uint64_t buildingId);
    // The number of entries over all buildings.
    int EntryCount() const;

    std::map<std::uint64_t, std::unique_ptr<DataListEx>> lists;
};

} // namespace pellimor

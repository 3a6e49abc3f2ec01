// DataListEx: the entries of one building's detail database, in insertion order.
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/detail/data_base_da_yang.h"

namespace pellimor {

class DataListEx {
public:
    DataListEx() = default;
    virtual ~DataListEx() = default;
    DataListEx(const DataListEx&) = delete;
    DataListEx& operator=(const DataListEx&) = delete;

    int Count() const { return static_cast<int>(entries_.size()); }
    // Null outside the list.
    DataBase_DaYang* At(int index) const;
    // Appends; the list owns the entry from now on.
    void Add(std::unique_ptr<DataBase_DaYang> entry);
    // Deletes the entry; the later ones move up. Nothing outside the list.
    void RemoveAt(int index);
    void Clear() { entries_.clear(); }

private:
    std::vector<std::unique_ptr<DataBase_DaYang>> entries_;
};

} // namespace pellimor

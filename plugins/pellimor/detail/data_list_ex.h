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
    // Deletes the given entry; nothing for one outside the list.
    void Remove(const DataBase_DaYang* entry);
    void Clear() { entries_.clear(); }
    // Replaces the entries by the given ones, in their order (the library's sorted order).
    void SetEntries(std::vector<std::unique_ptr<DataBase_DaYang>> entries) { entries_ = std::move(entries); }
    // Hands the entries out; the list is left empty.
    std::vector<std::unique_ptr<DataBase_DaYang>> TakeEntries() {
        std::vector<std::unique_ptr<DataBase_DaYang>> out = std::move(entries_);
        entries_.clear();
        return out;
    }

private:
    std::vector<std::unique_ptr<DataBase_DaYang>> entries_;
};

} // namespace pellimor

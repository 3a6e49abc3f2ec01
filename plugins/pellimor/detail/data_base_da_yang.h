// DataBase_DaYang: one entry of a detail template database, owning the drawing that the
// loader attaches (a drawing of the library's own class).
#pragma once

#include <cstdint>
#include <memory>

#include "plugins/pellimor/detail/da_yang.h"

namespace pellimor {

class DataBase_DaYang {
public:
    static constexpr int kRecordVersion = 3;

    DataBase_DaYang() = default;
    explicit DataBase_DaYang(std::unique_ptr<DaYang> attached) : drawing(std::move(attached)) {}
    virtual ~DataBase_DaYang() = default;
    DataBase_DaYang(const DataBase_DaYang&) = delete;
    DataBase_DaYang& operator=(const DataBase_DaYang&) = delete;

    // u8 version (3 when written; "err" above it); versions 0 to 2 carry a 4-byte integer
    // next, which is answered (0 for version 3); then the drawing's own record. "err" when
    // no drawing is attached.
    std::int32_t Read(sys::MemoryStream& stream);
    void Write(sys::MemoryStream& stream) const;

    std::unique_ptr<DaYang> drawing;
};

// The entry's drawing as the library's own class (Detail may be const); null for no entry, no
// drawing or a drawing of another class.
template <typename Detail> Detail* DrawingAs(const DataBase_DaYang* entry) {
    return entry != nullptr ? dynamic_cast<Detail*>(entry->drawing.get()) : nullptr;
}

} // namespace pellimor

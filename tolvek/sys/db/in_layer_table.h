// sys::InLayerTable: the database's layer table, stored in the second fixed slot.
//
// Placeholder: the table's interface (sys::LayerTable: Count, Add, At, with Clone and
// IsEqual) is filled in with the layer table work. Here it only takes its handle, keeps
// its list and is emptied when the database is cleared. It writes nothing, so it cannot be
// taken for writing in a transaction.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/entity/handled_object.h"

namespace sys {

class InLayerTable : public HandledObject {
public:
    // Name "InLayerTable", parent the root, factory Create.
    static const ClassDescriptor ClassDesc;

    InLayerTable() = default;
    ~InLayerTable() override;

    static HandledObject* Create();
    const ClassDescriptor* GetClassDesc() const override;

    void Clear() { handles_.clear(); }

private:
    std::vector<std::uint64_t> handles_;
};

} // namespace sys

// sys::InLayerTable: the database's layer table, stored in the second fixed slot (page 1,
// slot 1). The host adds nothing to it and the model file does not hold it; it writes and
// reads no record, so it cannot be taken for writing in a transaction.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/db/layer_table.h"

namespace sys {

class InLayerTable : public LayerTable {
public:
    // Name "InLayerTable", parent the root, factory Create.
    static const ClassDescriptor ClassDesc;

    InLayerTable() = default;
    ~InLayerTable() override;

    static HandledObject* Create();
    const ClassDescriptor* GetClassDesc() const override;
    // The target (made when null) gets a copy of the handle list and is returned; onto
    // itself nothing changes; a target of another class throws "err".
    HandledObject* Clone(HandledObject* target) const override;
    // False for null or another class; otherwise the same handles in the same order.
    bool IsEqual(const HandledObject* other) const override;

    // sys::LayerTable
    std::int32_t Count() const override;
    void Add(HandledObject* object) override;
    // 0 for an n out of range.
    std::uint64_t At(std::int32_t n) const override;

    // Empties the list (the database's Clear).
    void Clear() { handles_.clear(); }
    const std::vector<std::uint64_t>& Handles() const { return handles_; }

private:
    std::vector<std::uint64_t> handles_;
};

} // namespace sys

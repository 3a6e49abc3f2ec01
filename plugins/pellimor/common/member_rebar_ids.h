// A member's bars in the database, by the id lists the member keeps: erasing those it made
// last time, and handing new ones to the transaction. Shared by the members that build their
// own bars (shaped nodes, door members).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {

// Marks every listed bar erased (when there is a transaction) and empties the list.
inline void EraseRebarIds(std::vector<std::uint64_t>& ids, sys::Transaction* transaction) {
    if (transaction != nullptr)
        for (std::uint64_t id : ids)
            if (sys::HandledObject* object = transaction->GetObject(id, true)) object->SetErased();
    ids.clear();
}

// Each bar goes to the database through the transaction, onto the current floor and into the
// id list; the local objects are freed with the list.
template <typename Bar>
void StoreRebars(std::vector<std::unique_ptr<Bar>>& bars, sys::Transaction& transaction, std::vector<std::uint64_t>& ids) {
    sys::Database* database = OpenDatabase();
    const std::uint64_t floorId = database != nullptr ? database->CurrentFloorId() : 0;
    auto* floor = static_cast<sys::BlockTable*>(floorId != 0 ? transaction.GetObject(floorId, true) : nullptr);
    for (const std::unique_ptr<Bar>& bar : bars) {
        const std::uint64_t id = transaction.AddObject(bar.get());
        if (id == 0) continue;
        if (floor != nullptr) floor->AppendEntity(bar.get());
        ids.push_back(id);
    }
    bars.clear();
}

} // namespace pellimor

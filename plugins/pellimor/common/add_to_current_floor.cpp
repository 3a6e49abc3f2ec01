/*
 * Adds the member to the database and lists it in the current floor's table, both within one
 * transaction that is committed at the end.
 */
#include "plugins/pellimor/common/add_to_current_floor.h"

#include <cstdint>

#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {

void AddToCurrentFloor(sys::Database& database, sys::Entity& member) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    const std::uint64_t floorId = database.CurrentFloorId();
    auto* floor = static_cast<sys::BlockTable*>(floorId != 0 ? transaction->GetObject(floorId, true) : nullptr);
    // AddObject runs even without a floor; the floor lists the member only once it was added.
    if (transaction->AddObject(&member) != 0 && floor != nullptr) floor->AppendEntity(&member);
    transaction->Commit();
}

} // namespace pellimor

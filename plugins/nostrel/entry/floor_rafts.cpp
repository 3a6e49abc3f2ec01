/*
 * Filters a floor's entities down to its rafts by their runtime class.
 */
#include "plugins/nostrel/entry/floor_rafts.h"

#include <cstdint>

#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/transaction.h"

namespace nostrel {

// The cast drops entities of other classes. The pointers come from the transaction, so callers
// copy outlines before committing.
std::vector<const ZrdRaft*> RaftsOnFloor(sys::Transaction& transaction, const sys::BlockTable* floor) {
    std::vector<const ZrdRaft*> rafts;
    if (floor == nullptr) return rafts;
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t i = 0; i < count; ++i)
        if (const auto* raft = dynamic_cast<const ZrdRaft*>(transaction.GetObject(floor->EntityAt(i), false)))
            rafts.push_back(raft);
    return rafts;
}

} // namespace nostrel

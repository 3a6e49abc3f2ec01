// The rafts of a floor that the placement commands weigh a new member against, read through
// the command's transaction; the caller opens the floor as it needs it.
#pragma once

#include <vector>

namespace sys {
class BlockTable;
class Transaction;
} // namespace sys

namespace nostrel {

class ZrdRaft;

// The floor's rafts in the floor's order; none without a floor.
std::vector<const ZrdRaft*> RaftsOnFloor(sys::Transaction& transaction, const sys::BlockTable* floor);

} // namespace nostrel

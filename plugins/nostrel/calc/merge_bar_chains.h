// The chains of parallel bars a raft bar object's layout leaves, joined where one continues
// another: at the next position, with the same joints and end bends, and a length that is
// equal or keeps changing at the same rate. Fewer chains give fewer bar groups.
#pragma once

#include <vector>

#include "plugins/nostrel/calc/raft_bar_run.h"

namespace nostrel {

using BarChain = std::vector<RaftBarRun>;

// Joins in place; joined chains leave the list, the order of the others stays.
void MergeBarChains(std::vector<BarChain>& chains);

} // namespace nostrel

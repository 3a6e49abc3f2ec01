// The bars of a user-placed additional-bar object (面加筋, 底加筋) over one raft group: laid on
// the group's top or bottom faces, split at piers and footprints like the raft's own bars,
// kept inside the object's outline, and left as chains in the context.
#pragma once

#include <vector>

#include "plugins/nostrel/raft/zrd_add_rebar.h"

namespace sys {
class PartitionTask;
struct PartitionEdge;
} // namespace sys

namespace nostrel {

class RaftCalcContext;

// Appends the chains of the object's bars over the context's solids to its barChains.
void CutRegionBars(const ZrdAddRebar& object, RaftCalcContext& context,
                   const std::vector<ZrdAddRebar::BarLine>& barLines,
                   const std::vector<sys::PartitionEdge>* edges, sys::PartitionTask* partitions);

} // namespace nostrel

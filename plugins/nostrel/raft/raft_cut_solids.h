// What the foundation model clips rafts with: for every raft that clips its overlaps, a prism
// of its outline from far below to just above the higher top, cut from each raft it overlaps;
// and, when asked, the edges of the overlaps that run inside the other raft.
#pragma once

#include <map>
#include <vector>

#include "plugins/nostrel/raft/raft_scan_line.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

class ZrdRaft;

using RaftCutSolids = std::map<const ZrdRaft*, std::vector<sys::Solid2>>;

// segments may be null.
void CollectRaftCutSolids(const std::vector<ZrdRaft*>& rafts, RaftCutSolids* cuts, std::vector<RaftEdge>* segments);

} // namespace nostrel

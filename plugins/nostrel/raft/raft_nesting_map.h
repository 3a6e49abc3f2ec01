// Which raft of a floor lies in which: a raft set to "裁剪" that overlaps one set to "合并"
// takes the overlap from it, as the foundation model's cut map records it. The pit placement
// reads it to give a pit the inner raft.
#pragma once

#include <map>
#include <vector>

namespace nostrel {

class ZrdRaft;

// For a raft's index, the indices of the rafts listed under it.
using RaftNestingMap = std::map<int, std::vector<int>>;

RaftNestingMap BuildRaftOverlaps(const std::vector<const ZrdRaft*>& rafts);
bool ListedUnder(const RaftNestingMap& map, int b, int r);

} // namespace nostrel

// The pits and piers of the last calculation with the raft that holds each, filled while the
// calculation solids of a raft group are built and read by the pit (its concrete grade) and
// the pier (its bar fallback). Members are kept by id, not by pointer: an entity may be
// erased or freed between a calculation and a later query.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace nostrel {

class ZrdBase;
class ZrdRaft;

// (pit or pier id, raft id); a member may appear more than once, the first pair counts.
std::vector<std::pair<std::uint64_t, std::uint64_t>>& RaftOwnerList();
// Appends the pair unless either member has no id.
void AddRaftOwner(const ZrdBase& member, const ZrdBase& raft);
// The raft of the first pair naming member, looked up in the open project; null without one.
const ZrdRaft* OwningRaft(const ZrdBase& member);

} // namespace nostrel

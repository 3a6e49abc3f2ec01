// The raft panel's member list: the members of one kind sorted by their names (digit runs by
// value, so JSK2 before JSK10) and gathered into groups of members with the same settings,
// each group counted and shown by its first member.
#pragma once

#include <string>
#include <vector>

namespace nostrel {

class ZrdBase;

struct RaftMemberGroup {
    int count = 0;
    const ZrdBase* representative = nullptr; // not owned
};

std::vector<RaftMemberGroup> GroupRaftMembers(std::vector<const ZrdBase*> members);
// The list's line of a group: the representative's label for the group's count.
std::wstring RaftMemberGroupLine(const RaftMemberGroup& group);

} // namespace nostrel

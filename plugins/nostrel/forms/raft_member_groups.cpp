/*
 * Sorts a floor's members by name and folds those with equal settings into counted groups for a
 * list. Whether two members belong together is left to the member class, and the names decide only
 * the order and which member represents a group. Groups hold plain pointers, so the members must
 * outlive them.
 */
#include "plugins/nostrel/forms/raft_member_groups.h"

#include <algorithm>

#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/ui/text/natural_key.h"

namespace nostrel {

std::vector<RaftMemberGroup> GroupRaftMembers(std::vector<const ZrdBase*> members) {
    std::erase(members, nullptr);
    std::vector<sys::NaturalKey> keys;
    keys.reserve(members.size());
    // The key carries a non-const pointer, hence the cast; the member is only read here and
    // becomes const again below.
    for (const ZrdBase* m : members) keys.emplace_back(m->MemberName(), const_cast<ZrdBase*>(m));
    // Stable: members of equal names keep the floor's order, so the same one represents.
    std::stable_sort(keys.begin(), keys.end(), [](const sys::NaturalKey& a, const sys::NaturalKey& b) {
        return a.Less(b);
    });
    std::vector<RaftMemberGroup> groups;
    for (const sys::NaturalKey& key : keys) {
        const auto* member = static_cast<const ZrdBase*>(key.Item());
        // Compares with the groups' first members only. As the members arrive sorted, the groups
        // come out in the order of their representatives' names.
        auto it = std::find_if(groups.begin(), groups.end(), [member](const RaftMemberGroup& g) {
            return g.representative->SameGroupAs(member);
        });
        if (it != groups.end())
            ++it->count;
        else
            groups.push_back({1, member});
    }
    return groups;
}

std::wstring RaftMemberGroupLine(const RaftMemberGroup& group) {
    // A default-made group has no representative and gives an empty line.
    if (group.representative == nullptr) return {};
    wchar_t line[200] = {};
    group.representative->FormatGroupLabel(line, &group.count);
    return line;
}

} // namespace nostrel

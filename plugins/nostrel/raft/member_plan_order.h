// The numbering command's names for a selection of pits or piers, in the plan order of their
// boxes: in rows when the first two lie further apart in x than in y, else in columns.
#pragma once

#include <string>
#include <vector>

#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/plan_order_numbering.h"

namespace nostrel {

// The member's plan box as query 2 answers it (its model, or without one its outline).
inline sys::Bound2d MemberPlanBox(const ZrdBase& member) {
    sys::Bound2d box;
    member.GetProperty(2, &box);
    return box;
}

// Names the members of the class in the numbering order, the pattern's counters advancing
// for each; without members of the class, this one alone.
template <class Member>
void NumberMembers(Member* self, const std::vector<sys::ZrRebarOwner*>& selection, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    std::vector<Member*> members;
    for (sys::ZrRebarOwner* m : selection)
        if (m != nullptr && m->IsKindOf(&Member::ClassDesc)) members.push_back(static_cast<Member*>(m));
    if (members.empty()) members.push_back(self);
    const bool rows = members.size() > 1 &&
                      sys::FirstTwoNumberByRows(MemberPlanBox(*members[0]), MemberPlanBox(*members[1]));
    sys::NumberInPlanOrder(members, rows, pattern, [](const Member* m) { return MemberPlanBox(*m); },
                           [](Member& m) -> std::wstring& { return m.number; });
}

} // namespace nostrel

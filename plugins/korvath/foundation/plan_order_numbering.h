// NumberInPlanOrder and NumberMembersOfClass: the numbering of members by a pattern ("DJ-1+"
// gives DJ-1, DJ-2, ...) in plan order, shared by the footings, the pile caps, the haunches and
// the roof panels' bottom bars.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/plugin/plan_order_numbering.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace korvath {

// Numbers the members in plan order: by rows when the first two boxes are further apart in
// x than in y, else by columns; each takes the pattern's next name. Members whose boxes
// overlap across (touching excluded) are one row or column.
template <class Member, class BoxFn, class NameFn>
void NumberInPlanOrder(std::vector<Member*> group, const wchar_t* pattern, BoxFn box, NameFn name) {
    if (pattern == nullptr || group.empty()) return;
    const bool rows = group.size() > 1 && sys::FirstTwoNumberByRows(box(group[0]), box(group[1]));
    sys::NumberInPlanOrder(group, rows, pattern, box,
                           [&](Member& member) -> std::wstring& { return name(&member); });
}

// The picked members of `self`'s class (or `self` alone when none is) numbered in plan order
// by their boxes; `name` gives the text each member's number goes to.
template <class Member, class BoxFn, class NameFn>
void NumberMembersOfClass(Member* self, const std::vector<sys::ZrRebarOwner*>& members,
                          const wchar_t* pattern, BoxFn box, NameFn name) {
    std::vector<Member*> group;
    for (sys::ZrRebarOwner* member : members)
        if (auto* same = dynamic_cast<Member*>(member)) group.push_back(same);
    if (group.empty()) group.push_back(self);
    NumberInPlanOrder(std::move(group), pattern, box, name);
}

// The same, for the foundation members, whose number is the record's `name`.
template <class Member, class BoxFn>
void NumberMembersOfClass(Member* self, const std::vector<sys::ZrRebarOwner*>& members,
                          const wchar_t* pattern, BoxFn box) {
    NumberMembersOfClass(self, members, pattern, box,
                         [](Member* m) -> std::wstring& { return m->params.name; });
}

} // namespace korvath

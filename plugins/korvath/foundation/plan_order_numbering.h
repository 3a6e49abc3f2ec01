// NumberInPlanOrder and NumberMembersOfClass: the numbering of members by a pattern ("DJ-1+"
// gives DJ-1, DJ-2, ...) in plan order, shared by the footings, the pile caps, the haunches and
// the roof panels' bottom bars.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/ui/text/text_string.h"

namespace korvath {

// Numbers the members in plan order: by rows when the first two boxes are further apart in
// x than in y, else by columns; each takes the pattern's next name. Members whose boxes
// overlap across (touching excluded) are one row or column. The orders are not strict for
// members in no clear row or column; a stable sort keeps such members as they were picked.
template <class Member, class BoxFn, class NameFn>
void NumberInPlanOrder(std::vector<Member*> group, const wchar_t* pattern, BoxFn box, NameFn name) {
    if (pattern == nullptr || group.empty()) return;
    if (group.size() > 1) {
        const sys::Bound2d first = box(group[0]);
        const sys::Bound2d second = box(group[1]);
        const double dx = std::fabs(first.min.x - second.min.x);
        const double dy = std::fabs(first.min.y - second.min.y);
        const auto byRows = [&](const Member* a, const Member* b) {
            const sys::Bound2d p = box(a);
            const sys::Bound2d q = box(b);
            if (q.max.y > p.min.y && q.min.y < p.max.y) return p.min.x < q.min.x;
            return p.min.y < q.min.y;
        };
        const auto byColumns = [&](const Member* a, const Member* b) {
            const sys::Bound2d p = box(a);
            const sys::Bound2d q = box(b);
            if (q.max.x > p.min.x && q.min.x < p.max.x) return p.min.y < q.min.y;
            return p.min.x < q.min.x;
        };
        if (dy < dx)
            std::stable_sort(group.begin(), group.end(), byRows);
        else
            std::stable_sort(group.begin(), group.end(), byColumns);
    }
    ui::String counter(pattern);
    for (Member* member : group) {
        ui::String next;
        counter.IncrementNumber(&next);
        name(member) = next;
    }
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

// The order in which the numbering command names a selection of pits or piers: in rows when
// the first two lie further apart in x than in y, else in columns. Members in one row (their
// y ranges overlap, touching excluded) go by x, rows by y; columns the other way round.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/ui/text/text_string.h"

namespace nostrel {

// The member's plan box as query 2 answers it (its model, or without one its outline).
inline sys::Bound2d MemberPlanBox(const ZrdBase& member) {
    sys::Bound2d box;
    member.GetProperty(2, &box);
    return box;
}

template <class Member> void OrderForNumbering(std::vector<Member*>& members) {
    if (members.size() < 2) return;
    std::vector<sys::Bound2d> boxes;
    for (const Member* m : members)
        boxes.push_back(MemberPlanBox(*m));
    const bool rows = std::fabs(boxes[0].min.x - boxes[1].min.x) > std::fabs(boxes[0].min.y - boxes[1].min.y);
    const auto before = [rows](const sys::Bound2d& p, const sys::Bound2d& q) {
        if (rows) {
            if (q.max.y > p.min.y && q.min.y < p.max.y) return p.min.x < q.min.x;
            return p.min.y < q.min.y;
        }
        if (q.max.x > p.min.x && q.min.x < p.max.x) return p.min.y < q.min.y;
        return p.min.x < q.min.x;
    };
    // The order is not strict for members in no clear row or column, which the library sorts
    // do not allow; an insertion sort takes any order.
    for (std::size_t i = 1; i < members.size(); ++i) {
        Member* member = members[i];
        const sys::Bound2d box = boxes[i];
        std::size_t j = i;
        for (; j > 0 && before(box, boxes[j - 1]); --j) {
            members[j] = members[j - 1];
            boxes[j] = boxes[j - 1];
        }
        members[j] = member;
        boxes[j] = box;
    }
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
    OrderForNumbering(members);
    ui::String counter(pattern);
    for (Member* m : members) {
        ui::String name;
        counter.IncrementNumber(&name);
        m->number = name;
    }
}

} // namespace nostrel

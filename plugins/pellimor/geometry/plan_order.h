// The positional order in which a group of members is numbered: by rows (or by columns) of
// their plan boxes.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/ui/text/text_string.h"

namespace pellimor {

// b lies in a's row when the middle of b's y range lies strictly inside a's; a row runs by
// x, rows by y. By columns: the same with x and y exchanged.
bool PlanOrderBefore(const sys::Bound2d& a, const sys::Bound2d& b, bool rows);

// Reorders items (and their boxes alike) by PlanOrderBefore. The order is no strict weak
// order for members in no clear row or column, so a library sort would be undefined; an
// insertion sort keeps unordered ones as picked.
template <typename T>
void SortInPlanOrder(std::vector<T>& items, std::vector<sys::Bound2d>& boxes, bool rows) {
    for (std::size_t i = 1; i < items.size() && i < boxes.size(); ++i) {
        for (std::size_t j = i; j > 0 && PlanOrderBefore(boxes[j], boxes[j - 1], rows); --j) {
            std::swap(items[j], items[j - 1]);
            std::swap(boxes[j], boxes[j - 1]);
        }
    }
}

// Numbers the members of kind Member among `members` by `pattern` ("KZ1" counts on as KZ2,
// KZ3 …) in plan order by their boxes of key 2: by rows, or by columns when the first two
// members' anchors lie further apart in y than in x; without an anchor for either of them
// they keep the order they were picked in. numberOf(member) is the text the number goes into.
template <class Member, class Anchor, class NumberOf>
void NumberInPlanOrder(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern, Anchor anchor,
                       NumberOf numberOf) {
    if (pattern == nullptr) return;
    std::vector<Member*> group;
    for (sys::ZrRebarOwner* member : members)
        if (auto* m = dynamic_cast<Member*>(member)) group.push_back(m);
    if (group.empty()) return;
    if (group.size() > 1) {
        const std::optional<sys::Point2d> a = anchor(*group[0]), b = anchor(*group[1]);
        if (a && b) {
            const bool rows = !(std::fabs(a->y - b->y) > std::fabs(a->x - b->x));
            std::vector<sys::Bound2d> boxes;
            for (const Member* m : group) {
                sys::Bound2d box;
                m->GetProperty(2, &box);
                boxes.push_back(box);
            }
            SortInPlanOrder(group, boxes, rows);
        }
    }
    ui::String counter(pattern);
    for (Member* m : group) {
        ui::String number;
        counter.IncrementNumber(&number);
        numberOf(*m) = number;
    }
}

} // namespace pellimor

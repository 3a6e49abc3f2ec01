// The order in which a numbering goes through the members' plan boxes: down columns or along
// rows. The column-wall and the secondary wall number alike.
#pragma once

#include <cstddef>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace durvane {

// Down columns: a box whose x range holds the other's centre strictly is one column, ordered by
// y; else by x. Along rows the same with x and y exchanged.
inline bool PlanBoxBefore(const sys::Bound2d& a, const sys::Bound2d& b, bool columns) {
    const sys::Point2d c = b.Center();
    if (columns) {
        if (a.min.x < c.x && c.x < a.max.x) return a.min.y < b.min.y;
        return a.min.x < b.min.x;
    }
    if (a.min.y < c.y && c.y < a.max.y) return a.min.x < b.min.x;
    return a.min.y < b.min.y;
}

// Sorts the members by their boxes. The order is not strict for boxes in no clear row or
// column, which the library's sorts do not allow; an insertion sort takes any order and keeps
// such members as they were picked.
template <typename Member>
void SortByPlanBoxes(std::vector<Member*>& members, std::vector<sys::Bound2d> boxes, bool columns) {
    for (std::size_t i = 1; i < members.size(); ++i) {
        Member* member = members[i];
        const sys::Bound2d box = boxes[i];
        std::size_t j = i;
        for (; j > 0 && PlanBoxBefore(box, boxes[j - 1], columns); --j) {
            members[j] = members[j - 1];
            boxes[j] = boxes[j - 1];
        }
        members[j] = member;
        boxes[j] = box;
    }
}

} // namespace durvane

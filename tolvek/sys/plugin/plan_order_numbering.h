// Numbering a selection of members by a name pattern in plan order: by rows, where members
// whose y ranges overlap (touching excluded) are one row, ordered by x, and the rows by y; or
// by columns, the same with x and y swapped. That order is not strict for members in no clear
// row or column, which the library's sorts do not allow: an insertion sort takes any order and
// keeps such members in the order they were picked.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace sys {

// Whether the member of plan box p is numbered before the one of box q.
bool PlanOrderBefore(const Bound2d& p, const Bound2d& q, bool rows);

// By rows when the first two members' boxes lie further apart in x than in y (their lower
// left corners), else by columns.
bool FirstTwoNumberByRows(const Bound2d& first, const Bound2d& second);

// The indices of boxes in plan order.
std::vector<std::size_t> PlanOrder(const std::vector<Bound2d>& boxes, bool rows);

// The first count names the pattern gives in turn (ui::String::IncrementNumber).
std::vector<std::wstring> PatternNames(const wchar_t* pattern, std::size_t count);

// Gives each member's number (numberOf(*member), a std::wstring&) the pattern's next name in
// the plan order of their boxes, boxOf(member) giving each one's box once.
template <class Member, class BoxOf, class NumberOf>
void NumberInPlanOrder(const std::vector<Member*>& members, bool rows, const wchar_t* pattern, BoxOf boxOf,
                       NumberOf numberOf) {
    std::vector<Bound2d> boxes;
    boxes.reserve(members.size());
    for (const Member* member : members) boxes.push_back(boxOf(member));
    const std::vector<std::wstring> names = PatternNames(pattern, members.size());
    const std::vector<std::size_t> order = PlanOrder(boxes, rows);
    for (std::size_t k = 0; k < order.size(); ++k) numberOf(*members[order[k]]) = names[k];
}

} // namespace sys

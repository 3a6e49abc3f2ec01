// The positional order in which a group of members is numbered: by rows (or by columns) of
// their plan boxes.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace pellimor {

// b lies in a's row when the middle of b's y range lies strictly inside a's; a row runs by
// x, rows by y. By columns: the same with x and y exchanged.
bool PlanOrderBefore(const sys::Bound2d& a, const sys::Bound2d& b, bool rows);

// Reorders items (and their boxes alike) by PlanOrderBefore. The order is no strict weak
// order for members in no clear row or column, so a library sort would be undefined; an
// insertion sort keeps unordered ones as picked.
template <typename T> void SortInPlanOrder(std::vector<T>& items, std::vector<sys::Bound2d>& boxes, bool rows) {
    for (std::size_t i = 1; i < items.size() && i < boxes.size(); ++i) {
        for (std::size_t j = i; j > 0 && PlanOrderBefore(boxes[j], boxes[j - 1], rows); --j) {
            std::swap(items[j], items[j - 1]);
            std::swap(boxes[j], boxes[j - 1]);
        }
    }
}

} // namespace pellimor

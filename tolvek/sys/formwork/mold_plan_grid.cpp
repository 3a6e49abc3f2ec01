/*
 * Numbers plan boxes in the order they are added and returns candidates for a search sorted and
 * without repeats, or every number when the cell search declines.
 */
#include "tolvek/sys/formwork/mold_plan_grid.h"

#include <algorithm>

namespace sys {

void MoldPlanGrid::Add(const Bound2d& box) {
    // An empty box meets no search.
    const std::uint32_t number = count_++;
    // An empty box still uses up its number, so numbers match the caller's positions.
    if (!box.IsEmpty()) grid_.File(number, box);
}

void MoldPlanGrid::Near(const Bound2d& box, std::vector<std::uint32_t>& out) const {
    out.clear();
    if (!grid_.Gather(box, 0.0, mostCells_, out)) {
        out.resize(count_);
        for (std::uint32_t i = 0; i < count_; ++i)
            out[i] = i;
        return;
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

} // namespace sys

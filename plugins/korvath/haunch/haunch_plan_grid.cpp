#include "plugins/korvath/haunch/haunch_plan_grid.h"

#include <algorithm>

namespace korvath {

void HaunchPlanGrid::Clear() {
    count_ = 0;
    grid_.Clear();
}

void HaunchPlanGrid::Add(const sys::Bound2d& box) {
    const std::uint32_t number = count_++;
    if (!box.IsEmpty()) grid_.File(number, box);
}

void HaunchPlanGrid::Candidates(const sys::Bound2d& box, std::vector<std::uint32_t>& out) const {
    out.clear();
    if (box.IsEmpty()) return;
    if (!grid_.Gather(box, 0.0, static_cast<std::int64_t>(count_), out)) {
        // A search over more cells than there are boxes: every box is a candidate.
        out.reserve(count_);
        for (std::uint32_t i = 0; i < count_; ++i)
            out.push_back(i);
        return;
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

} // namespace korvath

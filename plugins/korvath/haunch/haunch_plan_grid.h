// HaunchPlanGrid: numbered plan boxes filed in a grid of 2 m cells, so that a search for the
// boxes near a haunch looks at the few cells it covers instead of every box of the floor. Boxes
// are only ever added, in rising number; a search answers, ascending, every number whose box
// may meet the search box (a superset: the caller keeps its own exact test), so a caller walking
// the answer meets its boxes in the order a walk of the whole list would.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/plan_cell_grid.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

class HaunchPlanGrid {
public:
    void Clear();
    // Files the next number (Size() before the call); an empty box meets no search.
    void Add(const sys::Bound2d& box);
    std::uint32_t Size() const { return count_; }
    // The numbers whose boxes may meet `box`, ascending, without repeats.
    void Candidates(const sys::Bound2d& box, std::vector<std::uint32_t>& out) const;

private:
    std::uint32_t count_ = 0;
    sys::PlanCellGrid grid_;
};

} // namespace korvath

// sys::MoldPlanGrid: plan boxes filed in square cells, so that the boxes near one are found
// without walking all of them (the bodies a piece may overlap, the members around the chosen
// ones).
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/plan_cell_grid.h"

namespace sys {

class MoldPlanGrid {
public:
    // Cells of `cell` mm; a box over more than `maxCellsPerAxis` squared cells, or with numbers
    // beyond the grid, is looked at by every search.
    explicit MoldPlanGrid(double cell = 4000.0, int maxCellsPerAxis = 64)
        : grid_(cell, static_cast<std::int64_t>(maxCellsPerAxis) * maxCellsPerAxis),
          mostCells_(static_cast<std::int64_t>(maxCellsPerAxis) * maxCellsPerAxis) {}

    // Files the box under the next number (0, 1, ...).
    void Add(const Bound2d& box);
    std::size_t Size() const { return count_; }
    // The numbers of the boxes whose cells meet the box's, each once, ascending; every number
    // for a box over too many cells or beyond the grid.
    void Near(const Bound2d& box, std::vector<std::uint32_t>& out) const;

private:
    PlanCellGrid grid_;
    std::int64_t mostCells_;
    std::uint32_t count_ = 0;
};

} // namespace sys

// sys::MoldPlanGrid: plan boxes filed in square cells, so that the boxes near one are found
// without walking all of them (the bodies a piece may overlap, the members around the chosen
// ones).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace sys {

class MoldPlanGrid {
public:
    // Cells of `cell` mm; a box over more than `maxCellsPerAxis` cells on an axis, or with
    // numbers beyond the grid, is looked at by every search.
    explicit MoldPlanGrid(double cell = 4000.0, int maxCellsPerAxis = 64)
        : cell_(cell), maxCells_(maxCellsPerAxis) {}

    // Files the box under the next number (0, 1, ...).
    void Add(const Bound2d& box);
    std::size_t Size() const { return count_; }
    // The numbers of the boxes whose cells meet the box's, each once, ascending.
    void Near(const Bound2d& box, std::vector<std::uint32_t>& out) const;

private:
    bool Cells(const Bound2d& b, std::int64_t* x0, std::int64_t* y0, std::int64_t* x1, std::int64_t* y1) const;

    double cell_;
    int maxCells_;
    std::uint32_t count_ = 0;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> large_;
};

} // namespace sys

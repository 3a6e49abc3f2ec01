// PlanCellGrid: numbered plan boxes filed in square cells of 2 m, so that a search looks at the
// few cells its box covers instead of every box of the floor. Columns, walls and haunches are a
// few hundred millimetres to a metre or two across: a search stays within a handful of cells.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

class PlanCellGrid {
public:
    void Clear();
    // Files `number` under every cell the box covers; a box beyond the grid or over too many
    // cells is offered to every search instead.
    void File(std::uint32_t number, const sys::Bound2d& box);
    // The numbers filed under the cells of `box` grown by `grow`, and those offered to every
    // search, with repeats and unsorted; false (and `out` left as it is) when the grown box lies
    // (partly) beyond the grid or covers more than `most` cells. Two boxes that meet share a
    // point, and that point's cell is in both, so no box that meets the search is left out.
    bool Gather(const sys::Bound2d& box, double grow, std::int64_t most, std::vector<std::uint32_t>& out) const;

private:
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> large_;
};

} // namespace korvath

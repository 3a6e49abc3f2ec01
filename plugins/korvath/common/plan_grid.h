// PlanGrid: the plan boxes of a list of items entered in a uniform grid, so that the items
// whose boxes meet a given box are found without trying every item.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

class PlanGrid {
public:
    // Empty boxes take no part. Cells are as large as the boxes are on average, and at least
    // minCell: searches with boxes much larger than the filed ones then look at a few cells
    // rather than at many empty ones.
    explicit PlanGrid(const std::vector<sys::Bound2d>& boxes, double minCell = 1.0);

    // The indices, ascending, of the boxes that meet box grown by tolerance.
    std::vector<std::size_t> Meeting(const sys::Bound2d& box, double tolerance) const;

private:
    template <typename Visit>
    void ForCells(const sys::Bound2d& box, double grow, Visit&& visit) const;

    std::vector<sys::Bound2d> boxes_;
    std::unordered_map<long long, std::vector<std::size_t>> cells_;
    sys::Bound2d extent_;
    double cell_ = 1.0;
    mutable std::vector<std::size_t> seen_;
    mutable std::size_t query_ = 0;
};

} // namespace korvath

// ShapePlanIndex: plan boxes filed in a uniform grid, so that the boxes meeting a given box are
// found without trying every one. The raft grouping asks it, once per raft, which shapes of
// the floor lie on the raft and which pending rafts could touch it.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace nostrel {

class ShapePlanIndex {
public:
    // Empty boxes are never found. The cells are as large as the boxes are on average, so that
    // a box meets a few cells and a cell holds a few boxes. Boxes with a coordinate that is not
    // finite (a damaged member) stay out of the grid and are tried on every search.
    explicit ShapePlanIndex(std::vector<sys::Bound2d> boxes);

    // The positions, ascending, of the boxes that meet box, border included (as
    // Bound2d::Intersects); none for an empty box.
    std::vector<std::size_t> Meeting(const sys::Bound2d& box) const;

private:
    template <typename Visit> void ForCells(const sys::Bound2d& box, Visit&& visit) const;

    std::vector<sys::Bound2d> boxes_;
    std::unordered_map<long long, std::vector<std::size_t>> cells_;
    std::vector<std::size_t> unfiled_;
    sys::Bound2d extent_;
    double cell_ = 1.0;
};

} // namespace nostrel

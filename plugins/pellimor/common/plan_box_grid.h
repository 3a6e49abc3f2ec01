// The members of a floor by their plan boxes in square cells, so that a lookup within a
// calculation run visits the cells a box covers instead of the whole floor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace pellimor {

class PlanBoxGrid {
public:
    // Two boxes meet when they lie no farther apart than this, so that members drawn as
    // touching are found although their outlines leave a few millimetres between them.
    static constexpr double kMargin = 20; // mm

    // A box that is empty, lies beyond 1e12 or spans 64 cells or more a side is near every
    // lookup.
    void Add(std::uint64_t handle, const sys::Bound2d& box);
    // Appends the handles whose boxes meet the box, and those near every lookup, each once,
    // in the order they were added. An empty box meets nothing; a box too large for the cells
    // is tested against every member.
    void AppendNear(const sys::Bound2d& box, std::vector<std::uint64_t>& handles) const;

private:
    std::vector<std::uint64_t> handles_; // order of adding
    std::vector<sys::Bound2d> boxes_;
    std::vector<std::size_t> everywhere_;
    std::map<std::pair<long long, long long>, std::vector<std::size_t>> cells_;
};

} // namespace pellimor

// Within a calculation run: the columns of a floor by plan cells, built once per floor and run,
// so that a column finds the columns below and above it without walking the floor.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace pellimor {

// The handles, in the floor's list order, of its columns whose plan box (bottom and leaned
// top, with a margin) meets the box; false outside a run (handles untouched).
bool RunColumnsNear(std::uint64_t floorId, const sys::Bound2d& box, std::vector<std::uint64_t>& handles);

} // namespace pellimor

// The grouping of a direction's bar lines into roof bar entities: bars of one shape laid side
// by side at an even step become one ZrdRoofRebar with one or more runs, numbered "1#", "2#",
// ... in the order of their position across the direction.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/roof/roof_bar_line.h"
#include "plugins/korvath/roof/zrd_roof_rebar.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Transaction;
} // namespace sys

namespace korvath {

bool IsSameBarShape(const RoofBarLine& a, const RoofBarLine& b);

// The entities of the list, not yet stored. Bar lines of 300 mm or less make nothing.
std::vector<std::unique_ptr<ZrdRoofRebar>> GroupRoofBars(RoofBarList& list, std::uint64_t owner,
                                                         const sys::Point2d& distribution, int spacing,
                                                         bool alternating, std::int32_t colour);
// The same, each entity appended to the current floor and its id added to `ids`.
void CreateRoofBarEntities(RoofBarList& list, std::vector<std::uint64_t>* ids, sys::Transaction* transaction,
                           std::uint64_t owner, const sys::Point2d& distribution, int spacing,
                           bool alternating, std::int32_t colour);

} // namespace korvath

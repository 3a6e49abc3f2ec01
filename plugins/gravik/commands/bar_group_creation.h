// The last steps every slab bar placement shares: the groups a new placement replaces are
// erased, and the ranges become bottom-bar (ZDJSteel) or top-bar (ZMJSteel) groups on the floor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/gravik/placement/bar_range.h"
#include "plugins/gravik/slab/support_outline.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class BlockTable;
class Database;
class Transaction;
} // namespace sys

namespace gravik {

class Gravik;

// One group per range: kind 1 or 11 bottom bars, 2 or 12 top bars. slab gives the groups its
// number, top offset, lowered flag and thickness (none when null). fitEnds pulls the ends into
// the supports found; otherwise top bars take the 支座弯钩 text at both ends.
void CreateBarGroups(sys::BlockTable* floor, sys::Transaction* transaction, std::uint8_t kind, const Gravik* slab,
                     const std::wstring& notation, const std::vector<BarRange>& ranges, bool fitEnds);

// Erases the groups of the class and layer whose sample bar lies in the region: top bars longer
// than 921 by both ends pulled in 460, every other group by its sample bar's midpoint.
void RemoveBarGroupsInRegion(sys::BlockTable* floor, sys::Transaction* transaction, sys::Database* database,
                             const SupportOutline& region, const char* className, std::int64_t layer);

// Moves the two ends on one side of a range (the bar start and the last bar's start, or both
// ends) along direction (start side to end side) by what the bar takes in its support: with no
// support (width 0) back inside by the bottom cover, else the anchorage of bottom bars or the
// width less 端支座扣减 for top bars; at the start side the other way.
void FitBarEndsToSupport(sys::Point2d& barStart, sys::Point2d& lastBarStart, const sys::Point2d& direction,
                         const std::wstring& notation, double supportWidth, bool atStart, bool topBars);

} // namespace gravik

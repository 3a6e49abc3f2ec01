// Where the caps' bar sets live: in the database's current floor, the cap keeping only their
// handles. Storing, erasing and collecting them is the same for every cap class.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/haldric/pilecap/bar_set_merging.h"

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class HandledTableOnlyAdd;
class PartitionObj;
class Transaction;
} // namespace sys

namespace haldric {

// Adds every set through the transaction, appends it to the current floor and its handle to
// ids; the local sets are freed.
void StoreBarSets(BarSets& sets, sys::Transaction* transaction, std::vector<std::uint64_t>& ids);
// Marks every set that still exists erased (with a transaction) and empties ids.
void EraseBarSets(std::vector<std::uint64_t>& ids, sys::Transaction* transaction);
// The same in a transaction of its own on the open document's database (nested inside a
// running one), for edits that come without one.
void EraseBarSetsNow(std::vector<std::uint64_t>& ids);
// Hands the handles of the sets the database still holds to the list; their number.
int CollectBarSets(const std::vector<std::uint64_t>& ids, sys::HandledTableOnlyAdd* list);
// Whether a cap of this plan outline lists its bars for the partition filter: always without
// a filter or when the list shows partition 0 (every partition), else only when the chosen
// partition holds the outline's area centroid.
bool ListedInPartition(const std::vector<sys::Point2d>& outline, const sys::PartitionObj* partition);

} // namespace haldric

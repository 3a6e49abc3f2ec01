// What the module asks of its host beyond the open document, database and editor (those come
// from tolvek/sys/plugin): the edition it runs under and the open document's counters and
// partitions; nothing while no project is open.
#pragma once

#include <cstdint>

namespace sys {
class PartitionObj;
} // namespace sys

namespace korvath {

// Whether the host runs the formwork edition (the low byte of its edition tag 'm'), which
// draws and edits members without their bars.
bool InFormworkEdition();
// How many database changes (commits, undo, redo) the open document has heard of (query 17);
// 0 without a document or from a host that does not count them.
std::uint64_t DatabaseChanges();
// The current floor's construction partitions, owned by the document; null without a
// document or when the floor has none.
const sys::PartitionObj* CurrentFloorPartitions();

} // namespace korvath

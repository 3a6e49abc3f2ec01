// 多选布置: several selected slabs at once. Slabs that together form a near-rectangle (bottom bars:
// at most 12 m each way and no openings) get bars running through the whole group in each
// direction, spread slab by slab; any other selection is placed slab by slab.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
struct Segment2d;
class BlockTable;
class Database;
class Transaction;
} // namespace sys

namespace gravik {

class Gravik;

// The command: selection after selection until one is cancelled, each in one transaction.
void MultiPickPlacement();

// Bars through the whole group in both directions, in place of the groups of the kind it
// replaces inside the group rectangle (A, B, D, C).
void PlaceThroughBars(sys::BlockTable* floor, sys::Transaction* transaction, sys::Database* database,
                      const std::vector<Gravik*>& slabs, const std::vector<sys::Segment2d>& edges,
                      const sys::Point2d rectangle[4]);

} // namespace gravik

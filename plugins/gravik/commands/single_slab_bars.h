// 单选布置: the bottom bars (or, with 面筋, the top bars) of one picked slab in both directions,
// the edge nearest the pick deciding the first direction, replacing the groups of the same kind
// the slab already has. Each picked slab is one transaction.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class BlockTable;
class Database;
class Transaction;
} // namespace sys

namespace gravik {

class Gravik;

// The command: slab after slab until the pick is cancelled.
void SinglePickPlacement();

// Both directions of one slab. fromGroup is true when the several-slab placement calls; point is
// the pick, or the slab's label point.
void PlaceSlabBars(sys::BlockTable* floor, sys::Transaction* transaction, sys::Database* database, Gravik& slab,
                   bool fromGroup, const sys::Point2d& point);

} // namespace gravik

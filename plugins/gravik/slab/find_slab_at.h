// The first slab of a layer, in the floor's order, whose outline holds a point (its border
// included).
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class BlockTable;
class Database;
class HandledObject;
} // namespace sys

namespace gravik {

sys::HandledObject* FindSlabAt(sys::Database& db, sys::BlockTable& floor, const sys::Point2d& p, std::int64_t layer);

} // namespace gravik

// FloorColumnIndex: while a calculation batch runs, the columns of each floor with their
// measured plan boxes filed in a grid, so that a footing or a pile cap asking for the columns
// standing on it looks at the few cells its box covers instead of walking its floor and the
// floor above (which made a batch of n footings cost n floor walks). A floor's columns are
// filed at the batch's first question about that floor and dropped when the batch ends: the
// batch computes bars and moves no column. Outside a batch nothing is kept, since a member
// may have moved between two questions.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace sys {
class Entity;
class Transaction;
} // namespace sys

namespace korvath {

void BeginColumnIndexBatch();
void EndColumnIndexBatch();
bool ColumnIndexBatchOpen();

// The columns of the floor whose measured extents meet `box`, in the floor's own order, as a
// walk of the floor finds them. Only while a batch is open; false otherwise (nothing written).
bool FindIndexedColumns(sys::Transaction* transaction, std::uint64_t floorId, const sys::Bound2d& box,
                        std::vector<sys::Entity*>* out);

} // namespace korvath

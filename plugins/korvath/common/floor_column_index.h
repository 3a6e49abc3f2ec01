// FloorColumnIndex: while a calculation batch runs, the columns of each floor with their
// measured plan boxes filed in a grid, so that a footing or a pile cap asking for the columns
// standing on it looks at the few cells its box covers instead of walking its floor and the
// floor above (which made a batch of n footings cost n floor walks). Strip footings ask the
// same way for the beams, strip footings, footings and pile caps that meet them: each list of
// classes asked about has a grid of its own per floor. A floor's members are filed at the
// batch's first question about that floor and list and dropped when the batch ends: the batch
// computes bars and moves no member. Outside a batch nothing is kept, since a member may have
// moved between two questions.
#pragma once

#include <cstdint>
#include <span>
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

// The same for the members of the classes `names` (one of the module's fixed class lists: the
// list is known by where it lies), as a walk of the floor for those classes finds them.
bool FindIndexedMembers(sys::Transaction* transaction, std::uint64_t floorId, std::span<const char* const> names,
                        const sys::Bound2d& box, std::vector<sys::Entity*>* out);

} // namespace korvath

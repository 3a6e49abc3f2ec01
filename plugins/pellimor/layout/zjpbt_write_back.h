// Writing the edited bar layout back into the columns: every column a stack names gets a new
// set of bars made from one-point copies of its old ones, with the pieces' values written in.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/pellimor/layout/zjpbt_stack_list.h"

namespace sys {
class Database;
}

namespace pellimor {

// Rebuilds the longitudinal bars of one column from the stacks, in one transaction.
void WriteLayoutToColumn(const std::vector<ZjpbtSegmentList>& lists, sys::Database& database, std::uint64_t columnId);

// The whole write-back of the layout window: the columns from the lowest up (WriteBackOrder).
void WriteLayoutToColumns(const std::vector<ZjpbtSegmentList>& lists, sys::Database& database);

} // namespace pellimor

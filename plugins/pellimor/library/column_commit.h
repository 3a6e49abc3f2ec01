// The last steps of placing a column from a detail: its section edges ordered from the
// lowest-left corner as it stands on the plan, and a copy of it added to the current floor.
#pragma once

namespace sys {
class Database;
}

namespace pellimor {

class CZhuGouJian;

// Rotates the first section outline's edge list until the edge whose start point, through
// the column's placement, lies lowest-left leads (level within 1 mm, then the smaller x).
void OrderSectionEdges(CZhuGouJian& column);

// Adds a copy of the column to the current floor in a transaction of its own (the caller
// keeps its object); false when no transaction could be begun or nothing was stored.
bool AddColumnToCurrentFloor(sys::Database& database, CZhuGouJian& column);

} // namespace pellimor

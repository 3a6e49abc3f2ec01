// Adds a new member to the current floor in a transaction of its own; the database keeps a
// copy, so the caller's object stays the caller's.
#pragma once

#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"

namespace pellimor {

void AddToCurrentFloor(sys::Database& database, sys::Entity& member);

} // namespace pellimor

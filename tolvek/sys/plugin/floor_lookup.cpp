/*
 * Turns a floor id into its object through the open database; the current floor's id, when
 * substituted for 0, goes through the same lookup and zero test.
 */
#include "tolvek/sys/plugin/floor_lookup.h"

#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/host_document.h"

namespace sys {

HandledObject* FloorOfId(std::uint64_t floorId) {
    Database* database = OpenDatabase();
    return database != nullptr && floorId != 0 ? database->GetObject(floorId) : nullptr;
}

HandledObject* FloorOfIdOrCurrent(std::uint64_t floorId) {
    Database* database = OpenDatabase();
    if (database == nullptr) return nullptr;
    return FloorOfId(floorId != 0 ? floorId : database->CurrentFloorId());
}

} // namespace sys

/*
 * Finds the floor under a given one, first along its own building's chain and then by elevation in
 * the default building. The second way takes the floor's bottom level and looks for a floor that
 * reaches up to it.
 */
#include "plugins/pellimor/common/floor_below.h"

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"

namespace pellimor {

std::uint64_t FindFloorBelow(std::uint64_t floorId, sys::Matrix44* toDefault) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || floorId == 0) return 0;
    if (const std::uint64_t previous = database->PreviousFloorId(floorId)) return previous;
    int bottom = 0;
    if (!GetFloorInfo(floorId, nullptr, nullptr, &bottom)) return 0;
    const std::uint64_t found = FindFloorByElevation(0, bottom);
    if (found == 0) return 0;
    if (toDefault != nullptr) {
        sys::Matrix44 current, standard;
        // Both matrices start as the identity and stay so when the building is missing.
        if (sys::BuildingTable* building = database->GetBuilding(-1)) building->GetTransform(0, &current);
        if (sys::BuildingTable* building = database->GetBuilding(0)) building->GetTransform(0, &standard);
        // A placement that cannot be inverted leaves the default building's coordinates as
        // the current one's.
        if (!standard.Invert()) standard = sys::Matrix44();
        *toDefault = sys::Matrix44::Multiply(current, standard);
    }
    return found;
}

std::uint64_t FindFloorByElevation(std::int32_t buildingIndex, std::int32_t elevation) {
    sys::Database* database = OpenDatabase();
    sys::BuildingTable* building = database != nullptr ? database->GetBuilding(buildingIndex) : nullptr;
    if (building == nullptr) return 0;
    const std::int32_t count = building->FloorCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint64_t id = building->FloorIdAt(i);
        int height = 0, bottom = 0;
        if (!GetFloorInfo(id, nullptr, &height, &bottom)) continue;
        // Summed in 64 bits, since bottom plus height may exceed the int range.
        const std::int64_t top = std::int64_t{bottom} + height;
        // A floor from 0 to 3000 answers to 3000 and 1500 but not to 0, so at a shared boundary
        // the floor underneath wins.
        if (top == elevation || (top > elevation && bottom < elevation)) return id;
    }
    return 0;
}

} // namespace pellimor

/*
 * Finds the floor under a given one in two stages: the database's own previous floor wins, and
 * failing that the floor's bottom elevation is matched against the storeys of building 0. The
 * second stage is reached only by a floor that another building lists. Only there is the transform
 * filled, from that other building, once a floor was found.
 */
#include "plugins/durvane/common/floor_below.h"

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"

namespace durvane {

namespace {

// The building that lists the floor, or null.
sys::BuildingTable* BuildingOf(sys::Database& database, std::uint64_t floorId) {
    const std::int32_t count = database.BuildingCount();
    for (std::int32_t b = 0; b < count; ++b) {
        sys::BuildingTable* building = database.GetBuilding(b);
        if (building == nullptr) continue;
        const std::int32_t floors = building->FloorCount();
        for (std::int32_t i = 0; i < floors; ++i)
            if (building->FloorIdAt(i) == floorId) return building;
    }
    return nullptr;
}

// The default building's floor whose top is the elevation or whose range holds it.
std::uint64_t DefaultFloorAt(sys::BuildingTable& building, std::int64_t elevation) {
    const std::int32_t floors = building.FloorCount();
    for (std::int32_t i = 0; i < floors; ++i) {
        const std::uint64_t id = building.FloorIdAt(i);
        int height = 0, bottom = 0;
        if (!GetFloorInfo(id, nullptr, &height, &bottom)) continue;
        // Summed in 64 bits so that bottom plus height cannot overflow an int.
        const std::int64_t top = std::int64_t{bottom} + height;
        // With floors from 0 to 3000 and from 3000 to 6000, elevation 3000 gives the first, whose
        // top it is, because the range test leaves out both ends; 4000 gives the second.
        if (top == elevation || (bottom < elevation && elevation < top)) return id;
    }
    return 0;
}

} // namespace

std::uint64_t FindFloorBelow(std::uint64_t floorId, sys::Matrix44* transform) {
    // Done before any return, so the caller holds a usable matrix even when the answer is 0.
    if (transform != nullptr) transform->SetIdentity();
    sys::Database* database = OpenDatabase();
    if (database == nullptr || floorId == 0) return 0;
    if (const std::uint64_t previous = database->PreviousFloorId(floorId)) return previous;
    int bottom = 0;
    if (!GetFloorInfo(floorId, nullptr, nullptr, &bottom)) return 0;
    sys::BuildingTable* own = BuildingOf(*database, floorId);
    sys::BuildingTable* standard = database->GetBuilding(0);
    // The default building's own lowest floor has nothing under it.
    if (own == nullptr || standard == nullptr || own == standard) return 0;
    const std::uint64_t found = DefaultFloorAt(*standard, bottom);
    if (found != 0 && transform != nullptr) own->GetTransform(found, transform);
    return found;
}

} // namespace durvane

/*
 * Collects the floors outward from the current one, then turns them into boundary levels. Lower
 * floors go in at the front of the deque and upper ones at the back, which gives bottom-to-top
 * order without sorting.
 */
#include "plugins/pellimor/common/floor_elevations.h"

#include <algorithm>
#include <cstdint>
#include <deque>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "tolvek/sys/db/database.h"

namespace pellimor {

std::vector<int> GetFloorElevations() {
    sys::Database* database = OpenDatabase();
    const std::uint64_t current = database != nullptr ? database->CurrentFloorId() : 0;
    if (current == 0) return {};
    // A floor met twice (a damaged chain) ends that direction of the walk.
    std::deque<std::uint64_t> floors{current};
    // Searches both directions' floors, so the upward walk also ends at a floor met on the way
    // down.
    const auto seen = [&floors](std::uint64_t id) { return std::find(floors.begin(), floors.end(), id) != floors.end(); };
    for (std::uint64_t id = database->PreviousFloorId(current); id != 0 && !seen(id); id = database->PreviousFloorId(id))
        floors.push_front(id);
    for (std::uint64_t id = database->NextFloorId(current); id != 0 && !seen(id); id = database->NextFloorId(id))
        floors.push_back(id);

    std::vector<int> elevations(floors.size() + 1, 0);
    for (std::size_t i = 0; i < floors.size(); ++i) {
        int storey = 0, bottom = 0;
        if (!GetFloorInfo(floors[i], nullptr, &storey, &bottom)) break;
        elevations[i] = bottom;
        // Only the last storey height counts: bottoms 0 and 3000 with a last storey of 3300 give
        // 0, 3000, 6300.
        if (i + 1 == floors.size()) elevations[i + 1] = bottom + storey;
    }
    return elevations;
}

} // namespace pellimor

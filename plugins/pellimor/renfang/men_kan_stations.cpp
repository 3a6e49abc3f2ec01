#include "plugins/pellimor/renfang/men_kan_stations.h"

namespace pellimor {

std::vector<std::int32_t> MenKanStations(std::int32_t first, std::int32_t offset, std::int32_t length,
                                         std::int32_t spacing) {
    std::vector<std::int32_t> stations;
    if (spacing <= 0) return stations;
    const std::int64_t last = static_cast<std::int64_t>(length) - offset;
    for (std::int64_t s = first; s <= last; s += spacing) stations.push_back(static_cast<std::int32_t>(s));
    if (!stations.empty()) {
        // Single precision on purpose: a rest of exactly half a spacing adds no station.
        const float rest = static_cast<float>(last - stations.back()) / static_cast<float>(spacing);
        if (rest > 0.5f) stations.push_back(static_cast<std::int32_t>(last));
    }
    return stations;
}

} // namespace pellimor

#include "plugins/korvath/haunch/haunch_support_cache.h"

#include <algorithm>

namespace korvath {

std::vector<HaunchSupport>& HaunchSupportCache() {
    static std::vector<HaunchSupport> cache;
    return cache;
}

bool HaunchSupportCached(const sys::Entity* entity) {
    const std::vector<HaunchSupport>& cache = HaunchSupportCache();
    return std::any_of(cache.begin(), cache.end(), [&](const HaunchSupport& s) { return s.entity == entity; });
}

void ResetSupportCache() {
    // The calculation batch's stamp, which is cleared with the cache, comes with the haunch
    // bar generation.
    HaunchSupportCache().clear();
}

} // namespace korvath

#include "plugins/korvath/haunch/haunch_support_cache.h"

#include <algorithm>
#include <cmath>

namespace korvath {

std::vector<HaunchSupport>& HaunchSupportCache() {
    static std::vector<HaunchSupport> cache;
    return cache;
}

bool HaunchSupportCached(const sys::Entity* entity) {
    const std::vector<HaunchSupport>& cache = HaunchSupportCache();
    return std::any_of(cache.begin(), cache.end(),
                       [&](const HaunchSupport& s) { return s.entity == entity; });
}

void ResetSupportCache() {
    HaunchSupportCache().clear();
    LastHaunchBatchStamp() = 0;
}

int& LastHaunchBatchStamp() {
    static int stamp = 0;
    return stamp;
}

HaunchSupport* FindSupportAtPoint(const sys::Point2d& point) {
    for (HaunchSupport& s : HaunchSupportCache()) {
        if (s.bounds.IsEmpty() || !s.bounds.Contains(point)) continue;
        s.BuildEdges();
        for (const HaunchEdge& side : s.edges) {
            if (side.bounds.IsEmpty() || !side.bounds.Contains(point)) continue;
            const double x = (point - side.start).Dot(side.direction);
            if (x < -0.5 || x > side.length + 1) continue;
            const sys::Point2d normal = side.direction.Perpendicular();
            if (std::fabs((point - side.end).Dot(normal)) <= 2 &&
                std::fabs((point - side.start).Dot(normal)) <= 2)
                return &s;
        }
    }
    return nullptr;
}

} // namespace korvath

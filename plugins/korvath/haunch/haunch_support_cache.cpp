/*
 * Keeps the module-wide list of support records and finds the one with a side at a given point.
 * The indexed lookup and the direct walk share one side test and take the first match in cache
 * order, so the index changes the cost and not the answer. The pointers they return lead into the
 * vector and go stale once it grows or is cleared.
 */
#include "plugins/korvath/haunch/haunch_support_cache.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/haunch/haunch_support_index.h"

namespace korvath {

std::vector<HaunchSupport>& HaunchSupportCache() {
    static std::vector<HaunchSupport> cache;
    return cache;
}

bool HaunchSupportCached(const sys::Entity* entity) {
    return SupportIndexHolds(HaunchSupportCache(), entity);
}

void ClearSupportCache() {
    HaunchSupportCache().clear();
    // The index starts over by itself only when the cache is shorter than what it filed, so a
    // cache refilled to its old length would pass for already filed.
    DropSupportIndex();
}

void ResetSupportCache() {
    ClearSupportCache();
    LastHaunchBatchStamp() = 0;
}

int& LastHaunchBatchStamp() {
    static int stamp = 0;
    return stamp;
}

namespace {

bool HasSideAt(HaunchSupport& s, const sys::Point2d& point) {
    if (s.bounds.IsEmpty() || !s.bounds.Contains(point)) return false;
    s.BuildEdges();
    for (const HaunchEdge& side : s.edges) {
        if (side.bounds.IsEmpty() || !side.bounds.Contains(point)) continue;
        const double x = (point - side.start).Dot(side.direction);
        // x runs along the side from its start: a side 3000 long accepts -0.5 to 3001.
        if (x < -0.5 || x > side.length + 1) continue;
        const sys::Point2d normal = side.direction.Perpendicular();
        if (std::fabs((point - side.end).Dot(normal)) <= 2 &&
            std::fabs((point - side.start).Dot(normal)) <= 2)
            return true;
    }
    return false;
}

} // namespace

HaunchSupport* FindSupportAtPoint(const sys::Point2d& point) {
    std::vector<HaunchSupport>& cache = HaunchSupportCache();
    std::vector<std::uint32_t> near;
    CachedRecordsNear(cache, sys::Bound2d(point, point), near);
    for (const std::uint32_t i : near)
        if (HasSideAt(cache[i], point)) return &cache[i];
    return nullptr;
}

HaunchSupport* FindSupportAtPointDirect(const sys::Point2d& point) {
    for (HaunchSupport& s : HaunchSupportCache())
        if (HasSideAt(s, point)) return &s;
    return nullptr;
}

} // namespace korvath

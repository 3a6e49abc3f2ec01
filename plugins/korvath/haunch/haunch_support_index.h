// HaunchSupportIndex: what the support search of a batch of haunches looks up again and again,
// filed so that each haunch costs about the members near it. The plan boxes of the members of
// each floor searched, in floor order, and the support cache's members and record boxes, in
// cache order. It lives and dies with the support cache: every path that empties the cache
// drops it, so it never outlives the members it was measured from. A floor that grew at its
// end is filed further; any other change of a floor, or a cache shorter than filed, files it
// again from the start.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/haunch/haunch_support.h"

namespace sys {
class Database;
class Editor;
class Entity;
} // namespace sys

namespace korvath {

void DropSupportIndex();

// A member the index found, with the kind of support its class makes it (SupportKindOfClass)
// as read when it was filed: a class never changes, and a second look at a member far in
// memory waits for it once more.
struct NearMember {
    sys::Entity* entity = nullptr;
    std::uint8_t kind = 0;
};

// The members of the floor whose measured plan box meets the bounds, in floor order.
void FloorMembersNear(sys::Database& database, sys::Editor* editor, std::uint64_t floorId,
                      const sys::Bound2d& bounds, std::vector<NearMember>& out);

// Whether the cache holds a record of the member.
bool SupportIndexHolds(const std::vector<HaunchSupport>& cache, const sys::Entity* entity);

// The positions of the cache's records whose bounds may meet the box, ascending (a superset:
// the caller keeps its exact test).
void CachedRecordsNear(const std::vector<HaunchSupport>& cache, const sys::Bound2d& box,
                       std::vector<std::uint32_t>& out);

} // namespace korvath

// Gathering a haunch's supports from the floor it is on and the floor above into the
// module's support cache.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/haunch/haunch_support.h"

namespace sys {
class Editor;
}

namespace korvath {

class ZrdSPJY;

// The records one member adds: a beam (this floor only) one per straight end segment of each
// span, a column (on the floor above only when it answers query 30 true) its section, a raft
// or slab (this floor only) its first outline. A member already in the list, outside the
// bounds, or that refuses its outline query adds nothing. Elevations of beams are taken
// relative to floorTop.
void AddSupportRecords(sys::Editor* editor, const sys::Bound2d& bounds, std::vector<HaunchSupport>& list,
                       sys::Entity* entity, bool thisFloor, int floorTop, unsigned kindMask);

// Scans the current floor and the next one into the cache; out gets the cached records whose
// bounds meet the bounds, beams first, then columns, rafts and slabs.
// The members are looked up through the support index (haunch_support_index.h).
void CollectHaunchSupports(const ZrdSPJY& haunch, const sys::Bound2d& bounds,
                           std::vector<HaunchSupport*>* out);
// The same by walks of both floors and of the whole cache: what the index must agree with.
void CollectHaunchSupportsDirect(const sys::Bound2d& bounds, std::vector<HaunchSupport*>* out);

} // namespace korvath

// The roofs over a wall for its top faces. Scanning a floor for its roofs for every wall would
// make a floor's calculation grow with the square of its walls, so the floor's roof handles
// are remembered while its entity list keeps its length and its first and last entries; the roofs' boxes
// and outlines are asked afresh on every call, so an edited roof is always seen as it is.
#pragma once

#include <cstdint>

#include "plugins/durvane/common/member_queries.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace durvane {

// As CollectRoofOutlines: the roofs of the floor whose plan box meets box, each with its first
// outline turned counter-clockwise.
void CollectRoofsOverBox(std::uint64_t floorId, const sys::Bound2d& box, OutlineList& outlines, EntityList& roofs);

} // namespace durvane

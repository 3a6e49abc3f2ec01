// CreateRoofTopBarEntities: the last steps of a roof plate's and a roof slab's top bars, which
// they take alike: a direction's bar lines cut back at the floor's beams and obstacles on the
// top layer, then grouped into bar entities of the top-bar colour.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/roof/roof_bar_line.h"
#include "plugins/korvath/roof/roof_bar_trimming.h"
#include "plugins/korvath/specs/alt_bar_spec.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Transaction;
} // namespace sys

namespace korvath {

struct RoofMemberCache;
struct RoofSlabProjectSettings;

// The ends are hooked by the end hook of the list's first bar and set back by the end inset;
// the entities are laid out across `distribution` at the bars' spacing, alternating where the
// bars have a second diameter. A list without lines makes nothing.
void CreateRoofTopBarEntities(RoofBarList& list, const std::vector<RoofLayerPlane>& planes,
                              const RoofMemberCache& cache, const RoofSlabProjectSettings& settings,
                              const AltBarSpec& bars, const sys::Point2d& distribution, std::uint64_t owner,
                              sys::Transaction* transaction, std::vector<std::uint64_t>* ids);

} // namespace korvath

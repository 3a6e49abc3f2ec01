// The forming of the stirrup-group entities of a full calculation from the ring bundles that
// the calculators collected.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/beamcalc/stirrup_ring.h"

namespace sys {
class Entity;
} // namespace sys

namespace korvath {

class BeamCalcContext;

// One ZrdGroupRing of the owner per bundle, taking in every later bundle of the same key and
// torsion kind whose first ring the group accepts (those bundles leave the list). The groups
// are appended to out in bundle order.
void FormRingGroups(const BeamCalcContext& context, std::vector<RingBundle>& bundles, std::uint64_t ownerId,
                    std::vector<std::unique_ptr<sys::Entity>>& out);

} // namespace korvath

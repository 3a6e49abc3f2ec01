// The floor below a floor: the previous floor of its building or, for the lowest floor of an
// added building, the floor of the default building it stands on (a tower on a podium),
// with the transformation from the current building's coordinates into the default one's.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {

// 0 when there is none; toDefault (when given) is set only when the floor is found in the
// default building.
std::uint64_t FindFloorBelow(std::uint64_t floorId, sys::Matrix44* toDefault);
// The lowest floor of the building (0 the default one) that ends at the elevation or spans
// it (its bottom strictly below); 0 when none.
std::uint64_t FindFloorByElevation(std::int32_t building, std::int32_t elevation);

} // namespace pellimor

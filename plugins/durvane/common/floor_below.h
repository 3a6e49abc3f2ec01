// The floor a wall stands over: the previous floor of its building or, for the lowest floor
// of an added building, the floor of the default building that holds its bottom (a tower on
// a podium), with the plan transform from the wall's building into that floor's.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/matrix44.h"

namespace durvane {

// 0 when there is none. The transform (when given) is the identity within one building.
std::uint64_t FindFloorBelow(std::uint64_t floorId, sys::Matrix44* transform);

} // namespace durvane

// The water-stop steel plate (止水钢板) of the wall module that runs across a column: the
// stirrups of the column start a new base zone at its level.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

class CZhuGouJian;

// The first plate of the current floor (class "CWaStop_GouJian") one of whose line's edges
// touches the outline: its key 1 (the centre height) goes to value1 and its key 5 (half its
// width) to value5, and the answer is true. Without one both values stay as they were.
bool FindWaterStopAcross(const CZhuGouJian& column, const std::vector<sys::PolyVertex>& outline,
                         std::int32_t& value1, std::int32_t& value5);

} // namespace pellimor

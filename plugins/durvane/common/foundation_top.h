// The highest top of the foundations under a plan point of a floor: foundation models, rafts,
// pits, column piers, slope edges, pile caps and footings, and foundation beams, found by
// their class names and asked through their property keys. A new member's bottom is set onto
// it.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

// Raises level to the highest top (absolute, mm, truncated) found under the point; unchanged
// when nothing lies there or the id names no floor. Callers start from the smallest int32.
void FoundationTopAt(std::uint64_t floorId, const sys::Point2d& point, std::int32_t& level);

// The support classes that answer their top and bottom (key 1) and their outline (key 4).
bool IsSupportClassName(const char* name);

} // namespace durvane

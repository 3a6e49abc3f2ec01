// The plan ring of an uncut cap's slope hoop at one level: each vertex interpolated between
// the matching vertices of the outlines above and below the slope, with the level first moved
// down by edgeCover / cos θ so that the hoop lies the cover from the sloped face at right
// angles.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

struct CapSlopeHoopFrame {
    std::int32_t capTop = 0;
    std::int32_t panelHeight = 0; // 0 for a single slope
    std::int32_t panelWidth = 0;
    std::int32_t slopeHeight = 0;
    std::int32_t slopeWidth = 0;
    std::int32_t edgeCover = 50;
};

// Above capTop - panelHeight (with a panel height) between the outer and middle outlines,
// below it between the middle and column outlines; without a panel height between the outer
// and column outlines. Outlines of unequal length are paired up to the shorter; a slope
// without height or run gives no ring.
std::vector<sys::PolyVertex> SlopeHoopRing(const CapSlopeHoopFrame& frame, std::int32_t level,
                                           const std::vector<sys::PolyVertex>& outer,
                                           const std::vector<sys::PolyVertex>& middle,
                                           const std::vector<sys::PolyVertex>& column);

} // namespace pellimor

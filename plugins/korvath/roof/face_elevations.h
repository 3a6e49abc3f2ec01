// The absolute {top, bottom} elevations that other modules read through property key 1 of a
// member whose top is a set of planar faces held in the floor frame.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/roof/offset_surface.h"

namespace korvath {

// The highest and lowest corner of the faces, truncated toward zero and raised by the base
// elevation of the floor; false, and nothing written, when the faces have no corner.
bool AbsoluteFaceElevations(const std::vector<SlopedFace>& faces, std::uint64_t floorId, std::int32_t levels[2]);

} // namespace korvath

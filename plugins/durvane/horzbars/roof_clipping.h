// The top of one plan outline polygon of a wall under the roof slabs above it: the part under
// each roof just below that roof's surface, and the part under no roof at the wall's own top
// (lifted onto the first roof's plane when it is only a sliver narrower than the wall).
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class HandledObject;
}

namespace durvane {

// Appends the closed 3D polygons of outline polygon k's top to result (elevations relative to
// the floor's bottom). metRoof is set to 1 when the outline meets a roof and never cleared.
void ClipOutlineUnderRoofs(std::int32_t storeyHeight, std::int32_t k, std::int32_t topOffset, std::int32_t thickness,
                           std::uint8_t& metRoof, const std::vector<sys::HandledObject*>& roofs,
                           const std::vector<std::vector<sys::PolyVertex>>& roofOutlines,
                           const std::vector<std::vector<sys::PolyVertex>>& outlines,
                           std::vector<std::vector<sys::Point3d>>& result);

} // namespace durvane

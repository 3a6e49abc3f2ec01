#include "plugins/korvath/roof/face_elevations.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/common/floor_queries.h"

namespace korvath {

bool AbsoluteFaceElevations(const std::vector<SlopedFace>& faces, std::uint64_t floorId, std::int32_t levels[2]) {
    bool any = false;
    int high = 0;
    int low = 0;
    for (const SlopedFace& face : faces) {
        for (const sys::Point3d& c : face.polygon) {
            const int z = static_cast<int>(std::trunc(c.z));
            high = any ? std::max(high, z) : z;
            low = any ? std::min(low, z) : z;
            any = true;
        }
    }
    if (!any) return false;
    // The floor frame starts at the floor's base: its top less its storey height.
    const int base = FloorTopElevation(floorId) - FloorElevation(floorId);
    levels[0] = high + base;
    levels[1] = low + base;
    return true;
}

} // namespace korvath

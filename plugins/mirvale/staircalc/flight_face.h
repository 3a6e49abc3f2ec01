// One face of a flight's solid: its normal and face flags, then the polygon, wound the other
// way round for a mirrored flight.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class WorldDraw;
}

namespace mirvale {

void DrawFlightFace(sys::WorldDraw* draw, std::uint64_t flags, const sys::Point3d& normal,
                    std::vector<sys::Point3d> points, bool mirrored);

} // namespace mirvale

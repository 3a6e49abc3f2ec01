// One face of a flight's solid: its normal and face flags, then the polygon, wound the other
// way round for a mirrored flight.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class WorldDraw;
}

namespace mirvale {

void DrawFlightFace(sys::WorldDraw* draw, std::uint64_t flags, const sys::Point3d& normal,
                    std::vector<sys::Point3d> points, bool mirrored);

// The flight's two side faces from its side profile in (y, z): the profile as given at
// x = firstX, face flags 1 and the normal (normalX, 0, 0), then the profile reversed at
// x = otherX, flags 0x81 and the opposite normal.
void DrawFlightSides(sys::WorldDraw* draw, const std::vector<sys::Point2d>& side, double firstX, double otherX,
                     double normalX, bool mirrored);

} // namespace mirvale

#include "plugins/mirvale/staircalc/flight_face.h"

#include <algorithm>

#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

void DrawFlightFace(sys::WorldDraw* draw, std::uint64_t flags, const sys::Point3d& normal,
                    std::vector<sys::Point3d> points, bool mirrored) {
    if (mirrored) std::reverse(points.begin(), points.end());
    draw->SetNormal(normal);
    draw->SetFaceFlags(flags);
    draw->DrawPolygon(points.data(), static_cast<int>(points.size()));
}

} // namespace mirvale

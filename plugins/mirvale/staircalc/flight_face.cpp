/*
 * Sends flight faces to the drawing as polygons, setting normal and flags before each one. The
 * side faces are one profile placed at two x values, with opposite windings to go with their
 * opposite normals.
 */
#include "plugins/mirvale/staircalc/flight_face.h"

#include <algorithm>

#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

void DrawFlightFace(sys::WorldDraw* draw, std::uint64_t flags, const sys::Point3d& normal,
                    std::vector<sys::Point3d> points, bool mirrored) {
    // `points` is a copy, so the caller's list keeps its order; the normal is not flipped here.
    if (mirrored) std::reverse(points.begin(), points.end());
    draw->SetNormal(normal);
    draw->SetFaceFlags(flags);
    draw->DrawPolygon(points.data(), static_cast<int>(points.size()));
}

void DrawFlightSides(sys::WorldDraw* draw, const std::vector<sys::Point2d>& side, double firstX, double otherX,
                     double normalX, bool mirrored) {
    std::vector<sys::Point3d> first, other;
    for (const sys::Point2d& p : side) first.push_back({firstX, p.x, p.y});
    for (auto it = side.rbegin(); it != side.rend(); ++it) other.push_back({otherX, it->x, it->y});
    DrawFlightFace(draw, 1, {normalX, 0, 0}, first, mirrored);
    DrawFlightFace(draw, 0x81, {-normalX, 0, 0}, other, mirrored);
}

} // namespace mirvale

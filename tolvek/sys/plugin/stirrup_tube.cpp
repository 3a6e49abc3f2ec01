/*
 * Lays out one bar path of seven points, from hook tip to hook tip, and hands it to the WorldDraw
 * in a single DrawTube call.
 */
#include "tolvek/sys/plugin/stirrup_tube.h"

#include "tolvek/sys/draw/world_draw.h"

namespace sys {

namespace {

constexpr double kBendRadius = 13;
constexpr double kTanEighth = 0.414213562373; // tan 22.5 degrees
constexpr double kHalfSqrt2 = 0.7071067811865476;
constexpr double kHookLength = 50;

} // namespace

void DrawStirrupTube(WorldDraw& draw, const Point3d& corner, int width, int height, double barRadius) {
    const double r = barRadius > 6 ? 6 : barRadius >= 2 ? barRadius : 2; // also a NaN radius draws at 2
    const double k = r + kBendRadius;
    const double e = kTanEighth * k;
    const double f = e + k;
    const double x = corner.x;
    const double y = corner.y;
    const double z = corner.z;

    Point3d points[7];
    // For a positive width this end lies f beyond the corner, on the side away from the tie.
    points[1] = width >= 1 ? Point3d(x - f, y, z - r) : Point3d(x + f, y, z - r);
    points[2] = Point3d(x + width, y, z);
    points[3] = Point3d(x + width, y + height, z);
    points[4] = Point3d(x, y + height, z);
    points[5] = height >= 1 ? Point3d(x, y - f, z + r) : Point3d(x, y + f, z + r);

    // With r = 6, k is 19, e about 7.87 and f about 26.87, so g is about 67.79; equal x and y
    // offsets set the hook at 45 degrees.
    const double g = f + (e + kHookLength) * kHalfSqrt2;
    const Point3d hook(width < 0 ? -g : g, height < 0 ? -g : g, 0);
    points[0] = points[1] + hook;
    points[6] = points[5] + hook;

    draw.DrawTube(r, kBendRadius, points, 7, 6, false);
}

} // namespace sys

#include "plugins/korvath/bars/stirrup_hoop.h"

#include <algorithm>

#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

void DrawStirrupHoop(sys::WorldDraw& sink, const sys::Point3d& corner, int width, int height, double radius)
{
    radius = std::clamp(radius, 2.0, 6.0);
    const double sx = width < 0 ? -1.0 : 1.0;
    const double sy = height < 0 ? -1.0 : 1.0;
    // The bend at the 45-degree hook corner sits this far along each edge from the corner.
    const double bend = (radius + 13.0) * 0.414213562373;
    // Hook extension along the inward diagonal.
    const double hook = 50.0 * 0.7071067811865476;
    const double x = corner.x;
    const double y = corner.y;
    const double z = corner.z;
    const sys::Point3d points[] = {
        {x + sx * (bend + hook), y + sy * hook, z},
        {x + sx * bend, y, z},
        {x + width, y, z},
        {x + width, y + height, z},
        {x, y + height, z},
        {x, y + sy * bend, z},
        {x + sx * hook, y + sy * (bend + hook), z},
    };
    sink.DrawTube(radius, radius * 2.0, points, 7, 10, false);
}

} // namespace korvath

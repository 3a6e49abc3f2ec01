// DrawStirrupHoop: one closed stirrup hoop with its two hooks, drawn as a bar tube.
#pragma once

#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class WorldDraw;
}

namespace korvath {

// Corners at (x, y), (x + width, y), (x + width, y + height), (x, y + height) in the plane
// z = corner.z; the signs of width and height choose the quadrant. The radius is held to
// 2..6. Both hooks start at the first corner and run diagonally into the hoop.
void DrawStirrupHoop(sys::WorldDraw& sink, const sys::Point3d& corner, int width, int height, double radius);

} // namespace korvath

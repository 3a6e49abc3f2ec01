// sys::DrawStirrupTube: the symbol of a closed rectangular tie with its two hooks, drawn as
// a bar body.
#pragma once

#include "tolvek/sys/geometry/point3d.h"

namespace sys {

class WorldDraw;

// The tie runs from the corner along width and height and back; its two ends cross at the
// corner, 2r apart in z, and each goes on diagonally as a hook. The bar radius r is clamped
// to 2..6.
void DrawStirrupTube(WorldDraw& draw, const Point3d& corner, int width, int height, double barRadius);

} // namespace sys

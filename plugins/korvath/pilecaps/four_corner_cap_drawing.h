// What the pile beam and the pile cage draw alike: the ring of corners their solids are
// extruded between, and the plan of a four-cornered cap.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class WorldDraw;
struct PatternFill;
} // namespace sys

namespace korvath {

// The corners at the height z.
std::vector<sys::Point3d> CornerRing(const std::vector<sys::Point2d>& corners, double z);

// The plan of the cap with corners c (four): the fill the project's options ask for (the
// formwork edition's transparent one; none for a locked cap under a pattern of 1 or 2), each
// edge as its own item with flags bit 2, the outline in white, the name at `namePlace` while
// the display shows the caps' names, and a locked cap's hatch, built on its first drawing.
void DrawFourCornerCapPlan(sys::WorldDraw* draw, int flags, const std::vector<sys::Point2d>& c, bool locked,
                           sys::PatternFill& lockHatch, const sys::Point2d& namePlace,
                           const std::wstring& name);

} // namespace korvath

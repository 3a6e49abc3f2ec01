// The edges of a flight's flat landings in 3D, across the width w. The lower landing: its top
// from y = 0 to `length`, its end face down to −thickness. The upper landing: the last riser at
// y = from from the top down to riserFoot, the top at `top` on to y = to, and its end face one
// thickness deep.
#pragma once

namespace sys {
class WorldDraw;
}

namespace mirvale {

void DrawLowerLandingEdges(sys::WorldDraw* draw, double w, double length, double thickness);
void DrawUpperLandingEdges(sys::WorldDraw* draw, double w, double from, double to, double top, double riserFoot,
                           double thickness);

} // namespace mirvale

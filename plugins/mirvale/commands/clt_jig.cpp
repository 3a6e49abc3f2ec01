/*
 * Each Draw refits the shared stair before drawing it, so previewing changes the very object the
 * caller passed in.
 */
#include "plugins/mirvale/commands/clt_jig.h"

#include "plugins/mirvale/stair/cmirvale.h"

namespace mirvale {

void CLT_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (cornerSet != 1 || stair == nullptr) return;
    stair->SetFromCorners(firstCorner, {cursor.point.x, cursor.point.y}, runAlongX, swapEnds);
    stair->WorldDraw(draw, 0);
}

} // namespace mirvale

/*
 * Paints the drag preview afresh from the fixed base point and the current cursor, so nothing
 * carries over from one draw to the next.
 */
#include "plugins/gravik/commands/rect_jig.h"

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace gravik {

void RectJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    const sys::Point2d c(cursor.point.x, cursor.point.y);
    const sys::Bound2d box(base_, c);
    sys::Point2d corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = box.Corner(i);
    // A cursor exactly above or below the base counts as green.
    if (c.x > base_.x) draw->SetColor(0, 0, 255);
    else draw->SetColor(0, 255, 0);
    draw->FillPolygon2d(corners, 4, 0, 0.3);
    draw->SetColor(255, 255, 255);
    draw->DrawPolyline(corners, 4, 1.0, true);
}

} // namespace gravik

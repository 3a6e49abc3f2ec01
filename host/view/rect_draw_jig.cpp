// The box preview of the print range prompt.
#include "host/view/rect_draw_jig.h"

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace sys {

void RectDrawJig::Draw(const JigCursor& cursor, WorldDraw* draw) {
    if (!draw)
        return;
    const Bound2d box(firstCorner, Point2d(cursor.point.x, cursor.point.y));
    for (int i = 0; i < 4; ++i)
        draw->DrawLine2d(box.Corner(i), box.Corner(i + 1));
}

} // namespace sys

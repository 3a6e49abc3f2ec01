/*
 * Builds the preview from the accepted points plus the live cursor; neither method changes the
 * list, so both can run on every cursor move.
 */
#include "plugins/nostrel/raft/zrd_add_rebar_jig.h"

#include "tolvek/sys/draw/world_draw.h"

namespace nostrel {

bool ZrdAddRebar::AddJig::GetBasePoint(sys::Point3d& out) {
    // Zero is even, so an empty list leaves here and back() has a point to read.
    if (points.size() % 2 == 0) return false;
    out = sys::Point3d(points.back().x, points.back().y, 0);
    return true;
}

void ZrdAddRebar::AddJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr || points.empty()) return;
    const sys::Point2d at(cursor.point.x, cursor.point.y);
    if (points.size() == 1) {
        draw->DrawLine2d(points[0], at);
        return;
    }
    draw->DrawLine2d(points[0], points[1]);
    if (points.size() < 3) return;
    draw->DrawLine2d(points.back(), at);
    sys::Point2d rectangle[4];
    PlacementRectangle(points.data(), at, rectangle);
    draw->DrawPolyline(rectangle, 4, 10.0, true);
}

} // namespace nostrel

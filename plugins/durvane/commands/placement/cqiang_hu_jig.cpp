/*
 * Previews the bent edge as a single bulged polyline of two vertices: start, cursor and end give
 * the circle test, and the same three points give the snapped bulge.
 */
#include "plugins/durvane/commands/placement/cqiang_hu_jig.h"

#include <array>

#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/wall/snap_arc_bulge.h"
#include "tolvek/sys/draw/world_draw.h"

namespace durvane {

bool CQiangHu_Jig::GetBasePoint(sys::Point3d&) {
    return false;
}

bool CQiangHu_Jig::GetSecondBasePoint(sys::Point3d&) {
    return false;
}

void CQiangHu_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    const sys::Point2d through(cursor.point.x, cursor.point.y);
    sys::Point2d centre;
    double radius = 0.0;
    // Centre and radius go unused; the call tests whether the points make a circle, so a cursor at
    // (400, 0) between (0, 0) and (1000, 0) draws nothing.
    if (!CircleThrough3PointsOrZero(start.point, through, end.point, centre, radius)) return;
    const double bulge = SnapArcBulge(start.point, through, end.point);
    const std::array<sys::PolyVertex, 2> arc = {sys::PolyVertex(start.point, static_cast<float>(bulge)),
                                                sys::PolyVertex(end.point, 0.0f)};
    draw->DrawBulgePolyline(arc.data(), 2, thickness, false);
}

} // namespace durvane

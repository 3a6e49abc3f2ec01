/*
 * Previews openings along a wall, reading the points in pairs as the two ends of each opening.
 * Finished pairs are drawn as crossed boxes, and an odd last point is paired with the cursor.
 */
#include "plugins/durvane/commands/placement/cqiang_dong_jig.h"

#include "tolvek/sys/draw/world_draw.h"

namespace durvane {

namespace {

// Half the width of an opening's symbol across the wall.
constexpr double kHalfWidth = 100.0;

void Box(sys::WorldDraw* draw, const sys::Point2d& p, const sys::Point2d& q, bool diagonals) {
    // Ends at (0, 0) and (1000, 0) give a box 1000 long that reaches 100 to each side of the line.
    const sys::Point2d l = q.Subtract(p).Normalized().Perpendicular() * kHalfWidth;
    const sys::Point2d a = p - l, b = q - l, c = q + l, d = p + l;
    draw->DrawLine2d(a, b);
    draw->DrawLine2d(b, c);
    draw->DrawLine2d(c, d);
    draw->DrawLine2d(d, a);
    if (!diagonals) return;
    draw->DrawLine2d(a, c);
    draw->DrawLine2d(b, d);
}

} // namespace

bool CQiangDong_Jig::GetBasePoint(sys::Point3d& out) {
    if (points.empty()) return false;
    out = sys::Point3d(points.back().x, points.back().y, 0.0);
    // A rubber line is wanted only while an opening lacks its second end; after an even count the
    // next point starts afresh.
    return points.size() % 2 == 1;
}

bool CQiangDong_Jig::GetSecondBasePoint(sys::Point3d&) {
    return false;
}

void CQiangDong_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    draw->SetColor(255, 0, 0);
    // With five points this draws two boxes and leaves the fifth to the cursor.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) Box(draw, points[i], points[i + 1], true);
    if (points.size() % 2 == 1)
        Box(draw, points.back(), sys::Point2d(cursor.point.x, cursor.point.y), !outlineOnly);
}

} // namespace durvane

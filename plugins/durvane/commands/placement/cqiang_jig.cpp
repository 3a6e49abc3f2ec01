/*
 * Keeps one vertex list whose first fixedCount entries are fixed and whose last entry, once a
 * point is accepted, follows the cursor. AddPoint turns the moving entry into a fixed one and
 * appends a new moving copy. Draw first brings that entry to the cursor and then draws from the
 * whole list, so the next segment shows before it is picked. The alignment decides on which side
 * of the list the band lies, and the marker strips go over the band last.
 */
#include "plugins/durvane/commands/placement/cqiang_jig.h"

#include <array>

#include "tolvek/sys/draw/world_draw.h"

namespace durvane {

namespace {

// Picks closer than this (mm², squared distance) to the last fixed point are ignored.
constexpr double kMinStepSquared = 100.0;
// The marker covers the band from 0.2 to 0.5 of the thickness beside the band's centre line.
constexpr double kMarkerInner = 0.2;
constexpr double kMarkerOuter = 0.5;
constexpr double kMarkerOpacity = 0.9;

// The right-hand side when going from a to b: (0, 0) to (1000, 0) gives (0, -1).
sys::Point2d RightNormal(const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d d = b.Subtract(a).Normalized();
    return sys::Point2d(d.y, -d.x);
}

void FillMarker(sys::WorldDraw* draw, const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& r,
                double t) {
    const std::array<sys::Point2d, 4> quad = {a + r * (kMarkerOuter * t), a + r * (kMarkerInner * t),
                                              b + r * (kMarkerInner * t), b + r * (kMarkerOuter * t)};
    draw->FillPolygon2d(quad.data(), 4, 0, kMarkerOpacity);
}

} // namespace

void CQiang_Jig::AddPoint(const sys::Point2d& point) {
    if (fixedCount > 0) {
        const sys::Point2d& last = points[static_cast<std::size_t>(fixedCount - 1)].point;
        if (point.Subtract(last).LengthSquared() < kMinStepSquared) return;
    }
    const sys::PolyVertex vertex(point, 0.0f);
    // With one fixed point the list has two entries: the second point overwrites entry 1,
    // fixedCount becomes 2, and a copy is pushed as entry 2.
    if (fixedCount > 0 && points.size() > static_cast<std::size_t>(fixedCount))
        points[static_cast<std::size_t>(fixedCount)] = vertex;
    else
        points.push_back(vertex);
    fixedCount = static_cast<std::int32_t>(points.size());
    points.push_back(vertex);
}

void CQiang_Jig::UpdateCursor(const sys::Point3d& cursor) {
    if (fixedCount > 0 && points.size() == static_cast<std::size_t>(fixedCount) + 1)
        points.back() = sys::PolyVertex(sys::Point2d(cursor.x, cursor.y), 0.0f);
}

bool CQiang_Jig::GetBasePoint(sys::Point3d& out) {
    if (fixedCount == 0) return false;
    const sys::Point2d& last = points[static_cast<std::size_t>(fixedCount - 1)].point;
    out = sys::Point3d(last.x, last.y, 0.0);
    return true;
}

bool CQiang_Jig::GetSecondBasePoint(sys::Point3d&) {
    return false;
}

void CQiang_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    UpdateCursor(cursor.point);
    draw->SetColor(255, 255, 255);
    const double t = thickness;
    const std::size_t n = points.size();
    // Centred also gets 1.0, so its marker lies on the right of the picking direction.
    const double side = alignment == kLeft ? -1.0 : 1.0;
    if (alignment == kCentred) {
        if (n > 0) draw->DrawBulgePolyline(points.data(), static_cast<int>(n), t, false);
    } else {
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const sys::Point2d& a = points[i].point;
            const sys::Point2d& b = points[i + 1].point;
            // Half the thickness puts one face on the picked line: for 200 and kRight, a line at y
            // 0 gets a band from -200 to 0.
            const sys::Point2d shift = RightNormal(a, b) * (side * t / 2.0);
            const std::array<sys::Point2d, 2> band = {a + shift, b + shift};
            draw->DrawPolyline(band.data(), 2, t, false);
        }
    }
    if (!asymmetric) return;
    draw->SetColor(94, 122, 124);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const sys::Point2d& a = points[i].point;
        const sys::Point2d& b = points[i + 1].point;
        const sys::Point2d r = RightNormal(a, b) * side;
        if (alignment == kCentred) FillMarker(draw, a, b, r, t);
        else FillMarker(draw, a + r * (t / 2.0), b + r * (t / 2.0), r, t);
    }
}

} // namespace durvane

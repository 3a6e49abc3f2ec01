/*
 * Supplies the rubber-line anchors and draws the outline from the picked points plus the cursor.
 * The number of points picked so far decides the shape, and with none nothing is drawn.
 */
#include "plugins/durvane/commands/placement/cggq_jig.h"

#include <cmath>

#include "plugins/durvane/settings/qiang_setting.h"
#include "tolvek/sys/draw/world_draw.h"

namespace durvane {

bool CGGQ_Jig::GetBasePoint(sys::Point3d& out) {
    if (points.empty()) return false;
    out = sys::Point3d(points.back().point.x, points.back().point.y, 0.0);
    return true;
}

bool CGGQ_Jig::GetSecondBasePoint(sys::Point3d& out) {
    if (points.size() < 3) return false;
    out = sys::Point3d(points.front().point.x, points.front().point.y, 0.0);
    return true;
}

void CGGQ_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    draw->SetColor(255, 255, 255);
    const double opacity = ModuleWallSettings().OpacityFactor();
    const sys::Point2d at(cursor.point.x, cursor.point.y);
    if (points.size() == 1) {
        const sys::PolyVertex& p = points.front();
        // The bulge serves as a mark here, not as an arc, and is compared with a small tolerance
        // because it is a floating-point value.
        if (std::fabs(p.bulge - 1.0) <= 0.001) {
            draw->DrawCircle(sys::Point3d(p.point.x, p.point.y, 0.0), at.Subtract(p.point).Length());
        } else {
            draw->DrawLine2d(p.point, at);
        }
        return;
    }
    if (points.size() < 2) return;
    // The cursor goes into a copy, so repeated drawing adds nothing to the picked points. Two
    // picked points already give a triangle.
    std::vector<sys::PolyVertex> outline = points;
    outline.emplace_back(at, 0.0f);
    const int n = static_cast<int>(outline.size());
    draw->DrawBulgePolyline(outline.data(), n, 1.0, true);
    draw->DrawPolyline2d(outline.data(), n, 0, opacity);
}

} // namespace durvane

/*
 * Collects the picked points straight into the command's haunch and draws the outline so far with
 * the cursor as its provisional last corner.
 */
#include "plugins/korvath/haunch/zrd_spjy_jig.h"

#include <algorithm>
#include <vector>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

void ZrdSPJY::ZrdSPJYJig::AddPoint(const sys::Point2d& point) {
    std::vector<sys::Point2d>& outline = haunch_.outline;
    if (!outline.empty()) {
        // With the last point at (0, 0), a pick at (20, 0) is dropped because 20 is below 30. The
        // first point has nothing to be compared with and is taken as it is.
        if ((point - outline.back()).Length() < kMinStep) return;
        if (std::any_of(outline.begin(), outline.end(),
                        [&](const sys::Point2d& p) { return (point - p).Length() < kMinSeparation; }))
            return;
    }
    outline.push_back(point);
}

bool ZrdSPJY::ZrdSPJYJig::GetBasePoint(sys::Point3d& out) {
    // Before the first pick the base point is the origin, and the call still reports success.
    const sys::Point2d last = haunch_.outline.empty() ? sys::Point2d() : haunch_.outline.back();
    out = sys::Point3d(last.x, last.y, 0);
    return true;
}

void ZrdSPJY::ZrdSPJYJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr || haunch_.outline.empty()) return;
    // A copy, so that the cursor never becomes part of the haunch's outline.
    std::vector<sys::Point2d> points = haunch_.outline;
    points.emplace_back(cursor.point.x, cursor.point.y);
    draw->SetColor(255, 255, 255);
    if (points.size() == 2)
        draw->DrawPolyline(points.data(), 2, 10, false);
    else
        draw->FillPolygon2d(points.data(), static_cast<int>(points.size()), 0, 0.5);
}

} // namespace korvath

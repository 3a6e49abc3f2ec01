/*
 * Keeps the point list of a placement preview, whose last entry follows the cursor once a point is
 * picked. rubberIndex is that entry's index and so also the number of fixed points; AddPoint
 * renews it on each pick, and Draw moves the entry through SetRubberPoint.
 */
#include "plugins/durvane/waterstop/cwater_stop_jig.h"

#include "tolvek/sys/draw/world_draw.h"

namespace durvane {

bool CWaterStop_Jig::GetBasePoint(sys::Point3d& out) {
    if (rubberIndex < 1 || static_cast<std::size_t>(rubberIndex) > points.size()) return false;
    const sys::Point2d& base = points[static_cast<std::size_t>(rubberIndex) - 1];
    out = sys::Point3d(base.x, base.y, 0);
    return true;
}

void CWaterStop_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    SetRubberPoint(sys::Point2d(cursor.point.x, cursor.point.y));
    if (draw == nullptr) return;
    draw->SetColor(255, 255, 255);
    draw->DrawPolyline(points.data(), static_cast<int>(points.size()), lineWidth, false);
}

void CWaterStop_Jig::AddPoint(const sys::Point2d& picked) {
    if (rubberIndex == 0)
        points.push_back(picked);
    else
        SetRubberPoint(picked);
    // Taken before the push, so it names the new last entry: after a first pick it is 1 and the
    // list holds that point twice.
    rubberIndex = static_cast<std::int32_t>(points.size());
    points.push_back(picked);
}

void CWaterStop_Jig::SetRubberPoint(const sys::Point2d& point) {
    if (rubberIndex != 0 && static_cast<std::size_t>(rubberIndex) < points.size())
        points[static_cast<std::size_t>(rubberIndex)] = point;
}

} // namespace durvane

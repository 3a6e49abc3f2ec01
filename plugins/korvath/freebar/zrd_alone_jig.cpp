/*
 * Collects picked points and previews the next one until the bar can be filled from them. Every
 * method reads its stage from the number of points so far: GetBasePoint and Draw start from the
 * last point, PromptText names the next one, and TryComplete hands the whole list to the bar. The
 * mode decides whether two or four points are needed.
 */
#include "plugins/korvath/freebar/zrd_alone_jig.h"

#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

bool ZrdAlone::ZrdAloneJig::GetBasePoint(sys::Point3d& out)
{
    if (points.empty()) return false;
    out = {points.back().x, points.back().y, 0.0};
    return true;
}

void ZrdAlone::ZrdAloneJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw)
{
    if (draw == nullptr || points.empty()) return;
    const sys::Point2d at{cursor.point.x, cursor.point.y};
    const std::size_t n = points.size();
    if (mode == kSpacingMode) {
        // With two points the bar is finished and the next pick starts a separate line, so nothing
        // is drawn to the cursor; from the third point on, the placement line follows it.
        if (n == 1 || n >= 3) draw->DrawLine2d(points.back(), at);
        if (n >= 2) {
            const sys::Point2d line[2] = {points[0], points[1]};
            draw->DrawPolyline(line, 2, 15.0, false);
        }
        return;
    }
    draw->DrawLine2d(points.back(), at);
}

std::wstring ZrdAlone::ZrdAloneJig::PromptText() const
{
    switch (points.size()) {
    case 0:
        return L"指定钢筋起点";
    case 1:
        return L"指定钢筋终点";
    case 2:
        return mode == kSpacingMode ? L"指定布置起点" : L"";
    case 3:
        return mode == kSpacingMode ? L"指定布置终点" : L"";
    default:
        return L"";
    }
}

bool ZrdAlone::ZrdAloneJig::TryComplete()
{
    // Any other mode needs 0 points, which is refused below. The count must match exactly, so
    // SetFromPoints never sees a partial or overlong list.
    const std::size_t needed = mode == kSpacingMode ? 4 : mode == kCountMode ? 2 : 0;
    if (bar == nullptr || needed == 0 || points.size() != needed) return false;
    bar->SetFromPoints(points);
    return true;
}

} // namespace korvath

/*
 * Draws the unfinished outline from the record that the command extends click by click, so each
 * new point shows at the next draw. An empty outline draws nothing.
 */
#include "plugins/haldric/placement/cctyx_jig.h"

#include <vector>

#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/pilecap/ct_yx_data.h"
#include "tolvek/sys/draw/world_draw.h"

namespace haldric {

void CCTYX_Jig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr || record == nullptr) return;
    draw->SetColor(255, 255, 255);
    const sys::Point2d c{cursor.point.x, cursor.point.y};
    const std::vector<sys::Point2d>& outline = record->outline;
    if (outline.empty()) return;
    if (outline.size() == 1) {
        draw->DrawLine2d(outline.front(), c);
        return;
    }
    // The cursor joins a copy, because the record may hold only points that were really clicked.
    std::vector<sys::Point2d> points = outline;
    points.push_back(c);
    const int n = static_cast<int>(points.size());
    draw->DrawPolyline(points.data(), n, 1, true);
    const sys::Color colour = NewPileCapColor();
    draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    draw->FillPolygon2d(points.data(), n, PileFillType(), PileFillValue());
}

} // namespace haldric

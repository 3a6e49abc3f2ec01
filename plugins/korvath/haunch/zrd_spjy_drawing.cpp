// The haunch in plan: each piece as a half-transparent filled polygon with its outline, in the
// entity's colour or, for colour word 0, white before a calculation and pink once it has
// bars; and its number while names are shown. Not yet here, and owned by the rest of the
// haunch drawing work: the 3D and formwork prisms, the bars in the 3D bar view and the hatch
// of a locked haunch.
#include <vector>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

namespace {

constexpr int kPenColourMode = 0xFF1;

} // namespace

void ZrdSPJY::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    const sys::Color colour = GetColor();
    if (colour.Rgb() > 50)
        draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    else if (!bars.empty() || !ringBars.empty())
        draw->SetColor(255, 153, 153);
    else
        draw->SetColor(255, 255, 255);
    if (draw->RenderMode() != 0) return;

    if (pieceOutlines.empty()) GetPieceOutlines(&pieceOutlines);
    for (const std::vector<sys::Point2d>& polyline : pieceOutlines) {
        if (polyline.empty()) continue;
        const int count = static_cast<int>(polyline.size());
        draw->FillPolygon2d(polyline.data(), count, 0, 0.5);
        draw->DrawPolyline(polyline.data(), count, 2, true);
    }
    if ((colorMode & 0xFF0) != 0)
        draw->SetColor(0, 0, 0);
    else
        draw->SetColor(255, 255, 255);
    if (ModuleDisplayToggles().haunchName != 0)
        draw->DrawText(sys::Point3d(labelPosition.x, labelPosition.y, 0), number.c_str(), 100, 0, 5, 0.7F);
}

void ZrdSPJY::DrawInPenColor(sys::WorldDraw* draw, void* /*argument*/) {
    if (draw == nullptr) return;
    WorldDraw(draw, kPenColourMode);
    draw->SetTextKey(0);
}

} // namespace korvath

// The haunch drawn: in the entity's colour or, for colour word 0, white before a calculation
// and pink once it has bars. In plan each piece as a half-transparent filled polygon with its
// outline, its number while names are shown, and a hatch while locked; in 3D its prisms (the
// formwork sinks get them less the slabs and rafts), with its bars in the bar view.
#include <vector>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

namespace {

constexpr int kPenColourMode = 0xFF1;
constexpr int kBarRenderMode = 3;
constexpr int kLockPattern = 2;
constexpr double kLockSpacing = 100.0;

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
    if (draw->RenderMode() != 0) {
        const int kind = draw->Kind();
        if (kind == sys::kDrawKindMold || kind == sys::kDrawKindMoldNeighbour) {
            if (formworkCache.empty()) BuildFormworkCache();
            for (const SolidModel& model : formworkCache) model.Draw(draw);
            return;
        }
        if (solidCache.empty()) BuildSolidCache();
        for (const SolidModel& model : solidCache) model.Draw(draw);
        if (draw->RenderMode() == kBarRenderMode) {
            for (const JYRingRebar& ring : ringBars) ring.Draw(draw, colorMode);
            for (const JYRebar& bar : bars) bar.Draw(draw, colorMode);
        }
        return;
    }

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
    if (IsLocked()) {
        if (lockMark.count == 0 && !pieceOutlines.empty() && pieceOutlines.front().size() >= 3) {
            const std::vector<sys::Point2d>& first = pieceOutlines.front();
            sys::BuildPatternFill(lockMark, first.data(), static_cast<int>(first.size()), kLockPattern, kLockSpacing);
            for (std::size_t i = 1; i < pieceOutlines.size(); ++i)
                lockMark.AddPolygon(pieceOutlines[i].data(), static_cast<int>(pieceOutlines[i].size()), kLockSpacing);
        }
        draw->DrawVertexBuffer(lockMark);
    }
}

void ZrdSPJY::DrawInPenColor(sys::WorldDraw* draw, void* /*argument*/) {
    if (draw == nullptr) return;
    WorldDraw(draw, kPenColourMode);
    draw->SetTextKey(0);
}

} // namespace korvath

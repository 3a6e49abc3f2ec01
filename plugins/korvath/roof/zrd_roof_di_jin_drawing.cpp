// ZrdRoofDiJin::WorldDraw: the slab body in the 3D modes; in plan the translucent panel,
// hatched when locked, and its layout drawing while "屋面板底筋/排布图" is on.
#include <vector>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/foundation/lock_and_grade.h"
#include "plugins/korvath/roof/zrd_roof_di_jin.h"
#include "plugins/korvath/roof/zrd_roof_rebar.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

void ZrdRoofDiJin::WorldDraw(sys::WorldDraw* draw, int /*colorMode*/) {
    if (draw == nullptr) return;
    const std::uint32_t colour = static_cast<std::uint32_t>(ModuleRoofSlabSettings().project.bottomColor);
    SetColor(sys::Color::FromRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    draw->SetColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    if (draw->RenderMode() != 0) {
        if (solid.IsEmpty() || IsSolidDirty()) {
            RebuildSolid();
            SetSolidDirty(false);
        }
        draw->SetColor(143, 143, 143);
        solid.Draw(draw);
        return;
    }
    if (outline.size() < 2) return;
    const int n = static_cast<int>(outline.size());
    draw->DrawPolyline(outline.data(), n, 1.0, true);
    draw->FillPolygon2d(outline.data(), n, 0, 0.4);
    if (IsLocked()) {
        draw->SetColor(255, 255, 255);
        DrawLockHatch(draw, lockHatch, outline.data(), n);
    }
    // The toggle shows the layout drawing with a record that the layout drawing accepts.
    if (ModuleDisplayToggles().roofBottomLayout != 0) DrawLayout(draw, kLayoutFlags);
}

void ZrdRoofDiJin::DrawLayout(sys::WorldDraw* draw, std::uint32_t flags) {
    if (draw == nullptr || rebarIds.empty() || (flags & kLayoutFlags) != kLayoutFlags) return;
    DrawBarLayouts(draw, L"Layer:屋面板底筋");
}

} // namespace korvath

// ZrdRoofBan::WorldDraw: the roof polygon in the 3D solids, its edges in the other 3D modes,
// and in plan its outline, hatched, or with its bars while "屋面板面筋/钢筋线" is on.
#include <vector>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/roof/zrd_roof_ban.h"
#include "plugins/korvath/roof/zrd_roof_rebar.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

void ZrdRoofBan::WorldDraw(sys::WorldDraw* draw, int /*colorMode*/) {
    if (draw == nullptr || outline.empty()) return;
    // The packed colour holds red in its lowest byte: 0xFF8040 gives red 64, green 128, blue 255.
    const std::uint32_t colour = static_cast<std::uint32_t>(ModuleRoofSlabSettings().project.topColor);
    const sys::Color pen = sys::Color::FromRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    SetColor(pen);
    draw->SetColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    const std::size_t n = outline.size();
    switch (draw->RenderMode()) {
    case 1:
        if (n >= 3) {
            // The first three corners alone set the normal, and its sign follows their order:
            // (0,0), (1,0), (1,1) at one height give (0,0,-1). With fewer than three corners there
            // is no plane, and this mode draws nothing.
            draw->SetNormal(outline[0]
                                .Subtract(outline[1])
                                .Normalized()
                                .Cross(outline[2].Subtract(outline[1]).Normalized())
                                .Normalized());
            draw->DrawPolygon(outline.data(), static_cast<int>(n));
        }
        return;
    case 2:
    case 3:
        for (std::size_t i = 0; i < n; ++i)
            draw->DrawLine3d(outline[i == 0 ? n - 1 : i - 1], outline[i]);
        return;
    default:
        break;
    }
    std::vector<sys::Point2d> plan;
    GetPlanOutline(&plan);
    draw->DrawPolyline(plan.data(), static_cast<int>(plan.size()), 1.0, true);
    // Bars and hatch exclude each other: with the toggle on, the outline stays unhatched even when
    // the member has no bars yet.
    if (ModuleDisplayToggles().roofTopBarLines != 0) {
        if (sys::Database* database = sys::OpenDatabase()) {
            for (std::uint64_t id : rebarIds) {
                sys::HandledObject* object = database->GetObject(id);
                // A kept handle may no longer resolve, or may lead to an object of another class;
                // the kind test is what makes the cast below valid.
                if (object != nullptr && object->IsKindOf(&ZrdRoofRebar::ClassDesc))
                    static_cast<const ZrdRoofRebar*>(object)->DrawPlan(draw);
            }
        }
    } else {
        draw->FillPolygon2d(plan.data(), static_cast<int>(plan.size()), 1, 300.0);
    }
    if (locked != 0) {
        // Drawn after the bars or hatch so that the lock pattern lies on top. White stays the
        // current colour when the layout drawing below begins.
        draw->SetColor(255, 255, 255);
        draw->FillPolygon2d(plan.data(), static_cast<int>(plan.size()), 2, 50.0);
    }
    // The toggle shows the layout drawing with a record that the layout drawing accepts.
    if (ModuleDisplayToggles().roofTopLayout != 0) DrawLayout(draw, kLayoutFlags);
}

void ZrdRoofBan::DrawLayout(sys::WorldDraw* draw, std::uint32_t flags) {
    // Both bits of 0x5000 must be set: 0x1000 alone is turned away, while 0x5001 passes, since
    // further bits don't matter.
    if (draw == nullptr || rebarIds.empty() || (flags & kLayoutFlags) != kLayoutFlags) return;
    DrawBarLayouts(draw, L"Layer:屋面板面筋");
}

} // namespace korvath

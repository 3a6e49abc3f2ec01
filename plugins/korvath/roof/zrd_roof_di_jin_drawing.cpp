// ZrdRoofDiJin::WorldDraw: the slab body in the 3D modes; in plan the translucent panel,
// hatched when locked, and its layout drawing while "屋面板底筋/排布图" is on.
#include <cstring>
#include <vector>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/roof/zrd_roof_di_jin.h"
#include "plugins/korvath/roof/zrd_roof_rebar.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/fill/build_pattern_fill.h"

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
        if (lockHatch.count == 0) sys::BuildPatternFill(lockHatch, outline.data(), n, 2, 50.0);
        draw->DrawVertexBuffer(lockHatch);
    }
    // The toggle shows the layout drawing with a record that the layout drawing accepts.
    if (ModuleDisplayToggles().roofBottomLayout != 0) DrawLayout(draw, kLayoutFlags);
}

void ZrdRoofDiJin::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr) return;
    // The options record: a leading word, then the flags word.
    std::uint32_t flags = 0;
    std::memcpy(&flags, static_cast<const unsigned char*>(argument) + sizeof(std::uint32_t), sizeof flags);
    DrawLayout(draw, flags);
}

void ZrdRoofDiJin::DrawLayout(sys::WorldDraw* draw, std::uint32_t flags) {
    if (draw == nullptr || rebarIds.empty() || (flags & kLayoutFlags) != kLayoutFlags) return;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:屋面板底筋"));
    for (std::uint64_t id : rebarIds) {
        sys::HandledObject* object = database->GetObject(id);
        if (object != nullptr && object->IsKindOf(&ZrdRoofRebar::ClassDesc))
            static_cast<const ZrdRoofRebar*>(object)->DrawLayout(draw, barSettings.number);
    }
    if (cad) draw->SetTextKey(0);
}

} // namespace korvath

/*
 * Draws a pile cap in plan, either on screen through WorldDraw or in its own colour on named CAD
 * layers through DrawInPenColor. Both take their shapes from Outline, whose first outline is the
 * base, and then look up the bars by the ids in rebarIds and let each draw itself. On screen a
 * shaded view replaces the whole plan drawing, and the display toggles decide on the name and the
 * bars; the pen drawing goes by the flags in its argument.
 */
#include <cstring>
#include <vector>

#include "plugins/korvath/common/cad_layer_selection.h"
#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/common/points_box.h"
#include "plugins/korvath/foundation/footing_block_plan.h"
#include "plugins/korvath/foundation/lock_and_grade.h"
#include "plugins/korvath/foundation/shaded_solid.h"
#include "plugins/korvath/foundation/tiered_solid.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/pen_draw_flags.h"

namespace korvath {

namespace {

// The bar bit is always set; the toggles add the bottom and top bits, so each layer can be hidden
// by itself.
std::uint32_t BarDisplayFlags() {
    const DisplayToggles& t = ModuleDisplayToggles();
    return ZrdPileRebar::kDrawBars | (t.pileCapBottomBars != 0 ? ZrdPileRebar::kDrawBottom : 0u) |
           (t.pileCapTopBars != 0 ? ZrdPileRebar::kDrawTop : 0u);
}

} // namespace

void ZrdPile::BuildSolid() {
    solid = FootingBlockSolid(params, params.TopLevel(BlockId()));
}

void ZrdPile::WorldDraw(sys::WorldDraw* draw, int flags) {
    if (draw == nullptr) return;
    ResetPileCapColour(*this);
    // BuildSolid is handed over as the means of making the solid. When the shaded drawing is done,
    // nothing of the plan is drawn over it.
    if (DrawShadedSolid(*this, draw, &ZrdPile::BuildSolid)) return;
    std::vector<std::vector<sys::Point2d>> outlines;
    Outline(&outlines);
    const std::vector<sys::Point2d>& base = outlines[0];
    const FoundationOptions& options = FoundationOptionsOfModule();
    const int fill = options.pileCapFillType.ToInt();
    // The transparency option is a percentage: 30 is passed on as 0.3. Fills 1 and 2 are left out
    // on a locked cap, which gets the lock hatch at the end instead.
    if (fill == 0 || InFormworkEdition())
        draw->FillPolygon2d(base.data(), 4, 0, options.pileCapTransparency.ToInt() * 0.01);
    else if (!((fill == 1 || fill == 2) && IsLocked()))
        draw->FillPolygon2d(base.data(), 4, fill, 200.0);
    if ((flags & 0x04) != 0) {
        // Edges are numbered from 1, so a picked edge can be told from the rest; the number goes
        // back to 0 before the outlines are drawn.
        for (std::size_t k = 0; k < 4; ++k) {
            draw->SetEntity(k + 1);
            draw->DrawLine2d(base[k], base[(k + 1) % 4]);
        }
        draw->SetEntity(0);
    }
    DrawFootingBlockOutlines(draw, params, outlines);
    const sys::Point2d u = params.LengthDirection();
    const sys::Point2d v = params.WidthDirection();
    if ((flags & 0x01) != 0 && !params.IsRectangular()) DrawSecondTierDimensions(draw, params, base, 2);
    if (ModuleDisplayToggles().pileCapName != 0) {
        // The offset of 30 each way follows the cap's own axes, so the name stays inside the same
        // corner when the cap is turned. Its text key, 1, is the field number SetTextField takes
        // for the name.
        const sys::Point2d at = base[0] + u * 30.0 + v * 30.0;
        draw->SetTextKey(1);
        draw->DrawText(sys::Point3d(at.x, at.y, 0.0), params.name.c_str(), 300.0F,
                       static_cast<float>(params.rotation), 0, 0.7F);
    }
    const DisplayToggles& toggles = ModuleDisplayToggles();
    if (toggles.pileCapBottomBars != 0 || toggles.pileCapTopBars != 0) {
        sys::Database* database = sys::OpenDatabase();
        for (std::size_t i = 0; database != nullptr && i < rebarIds.size(); ++i) {
            // An id may no longer lead to an object, or may lead to one of another class, so both
            // are checked before the cast. Each bar gets its place in rebarIds plus one as its
            // number.
            const sys::HandledObject* object = database->GetObject(rebarIds[i]);
            if (object != nullptr && std::strcmp(object->ClassName(), "ZrdPileRebar") == 0)
                static_cast<const ZrdPileRebar*>(object)->DrawPlan(draw, BarDisplayFlags(), static_cast<int>(i) + 1);
        }
    }
    if (IsLocked()) DrawLockHatch(draw, lockHatch, base.data(), 4);
}

void ZrdPile::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr) return;
    const std::uint32_t flags = sys::PenDrawFlags(argument);
    // Without the lowest flag bit neither the outline nor the bars are drawn.
    if ((flags & 0x01) == 0) return;
    const sys::Color colour = GetColor();
    draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    SelectCadLayer(draw, L"Layer:承台基础");
    std::vector<std::vector<sys::Point2d>> outlines;
    Outline(&outlines);
    for (const auto& outline : outlines)
        draw->DrawPolyline(outline.data(), 4, 1.0, true);
    // The name sits at the middle of the base's bounding box and is written level, whatever the
    // cap's rotation.
    const sys::Bound2d box = BoxOf(outlines[0]);
    const sys::Point2d centre = sys::Point2d::MidPoint(box.min, box.max);
    draw->DrawText(sys::Point3d(centre.x, centre.y, 0.0), params.name.c_str(), 300.0F, 0.0F, 5, 0.7F);
    // A sloped cap also shows its four slanting edges, each joining a base corner to the same
    // corner of the upper outline, so both outlines must list their corners in the same order.
    if (params.SectionKind() == FootingBlock::kSloped && outlines.size() > 1)
        for (std::size_t i = 0; i < 4; ++i)
            draw->DrawLine2d(outlines[0][i], outlines[1][i]);
    SelectCadLayer(draw, L"Layer:承台基础钢筋");
    sys::Database* database = sys::OpenDatabase();
    for (std::size_t i = 0; database != nullptr && i < rebarIds.size(); ++i) {
        const sys::HandledObject* object = database->GetObject(rebarIds[i]);
        if (object != nullptr && std::strcmp(object->ClassName(), "ZrdPileRebar") == 0)
            static_cast<const ZrdPileRebar*>(object)->DrawPlan(draw, flags, static_cast<int>(i) + 1);
    }
    SelectCadLayer(draw, nullptr);
}

} // namespace korvath

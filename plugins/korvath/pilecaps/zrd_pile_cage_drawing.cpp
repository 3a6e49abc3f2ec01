/*
 * Builds the cage's solid and draws the cage in two ways. WorldDraw stops at the shaded solid when
 * that is drawn and otherwise gives the plan; DrawInPenColor draws the name, the outline and then
 * each hoop set in the cage's own colour.
 */
#include <cstring>
#include <vector>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/foundation/shaded_solid.h"
#include "plugins/korvath/pilecaps/four_corner_cap_drawing.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"
#include "plugins/korvath/pilecaps/zrd_pile_rect_rebar.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/pen_draw_flags.h"

namespace korvath {

void ZrdPileCage::BuildSolid() {
    SolidModel::Assign(solid, SolidModel::SolidModelOfKind(8));
    const int top = FloorElevation(BlockId()) + params.topOffset;
    // Cut to whole millimetres just as in BoxLevels, so the solid and the box share their levels.
    const int bottom = static_cast<int>(top - params.height);
    const std::vector<sys::Point2d> c = Corners();
    solid.Extrude(CornerRing(c, top), CornerRing(c, bottom), 3, SolidModel::kSide, false);
}

void ZrdPileCage::WorldDraw(sys::WorldDraw* draw, int flags) {
    if (draw == nullptr) return;
    ResetPileCapColour(*this);
    if (DrawShadedSolid(*this, draw, &ZrdPileCage::BuildSolid)) return;
    // The box around a rectangle has the same centre as the rectangle at any rotation, so the name
    // lands in the middle of a turned cage too.
    const sys::Bound2d box = PlanBox();
    DrawFourCornerCapPlan(draw, flags, Corners(), IsLocked(), lockHatch,
                          sys::Point2d::MidPoint(box.min, box.max), params.name);
}

void ZrdPileCage::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr) return;
    const std::uint32_t flags = sys::PenDrawFlags(argument);
    if ((flags & 0x01) == 0) return;
    const sys::Color colour = GetColor();
    draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    // For CAD the name and outline go under this key and the hoops under the next one; the key is
    // set back to 0 at the end so that it does not carry over to later drawing.
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:笼式承台"));
    const sys::Bound2d box = PlanBox();
    const sys::Point2d centre = sys::Point2d::MidPoint(box.min, box.max);
    draw->DrawText(sys::Point3d(centre.x, centre.y, 0.0), params.name.c_str(), 300.0F, 0.0F, 5, 0.7F);
    const std::vector<sys::Point2d> c = Corners();
    draw->DrawPolyline(c.data(), 4, 5.0, true);
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:笼式承台钢筋"));
    sys::Database* database = sys::OpenDatabase();
    // Without a database the loop does not run, but the key below is still reset. An id with no
    // matching hoop is skipped without closing the numbering: if the second of three is gone, the
    // others are drawn as 1 and 3.
    for (std::size_t i = 0; database != nullptr && i < rebarIds.size(); ++i) {
        const sys::HandledObject* object = database->GetObject(rebarIds[i]);
        if (object != nullptr && std::strcmp(object->ClassName(), "ZrdPileRectRebar") == 0)
            static_cast<const ZrdPileRectRebar*>(object)->DrawPlan(draw, flags, static_cast<int>(i) + 1);
    }
    if (cad) draw->SetTextKey(0);
}

} // namespace korvath

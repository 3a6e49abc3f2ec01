/*
 * Draws the beam-type cap in three ways: as a cached solid, as a plan, and as a plain outline with
 * its name in the pen's colour. WorldDraw tries the solid first and falls back to the plan, while
 * DrawInPenColor works on its own. All of them take the shape from Corners, so they follow the
 * axis and the width.
 */
#include <vector>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/foundation/shaded_solid.h"
#include "plugins/korvath/pilecaps/four_corner_cap_drawing.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/plugin/pen_draw_flags.h"

namespace korvath {

void ZrdPileBeam::BuildSolid() {
    solid = SolidModel::SolidModelOfKind(7);
    const double top = FloorElevation(BlockId()) + params.topOffset;
    const double bottom = top - params.section.MaxHeight();
    const std::vector<sys::Point2d> corners = Corners();
    // Both rings come from the same corners in the same order, so each top point stands right
    // above its bottom point and the sides are vertical.
    solid.Extrude(CornerRing(corners, top), CornerRing(corners, bottom), 3, SolidModel::kSide, false);
}

void ZrdPileBeam::WorldDraw(sys::WorldDraw* draw, int flags) {
    if (draw == nullptr) return;
    ResetPileCapColour(*this);
    // A true result means the solid has been drawn, and the plan must not be laid over it.
    if (DrawShadedSolid(*this, draw, &ZrdPileBeam::BuildSolid)) return;
    DrawFourCornerCapPlan(draw, flags, Corners(), IsLocked(), lockHatch, sys::Point2d::MidPoint(start, end),
                          params.name);
}

void ZrdPileBeam::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr) return;
    const std::uint32_t flags = sys::PenDrawFlags(argument);
    if ((flags & 0x01) == 0) return;
    const sys::Color colour(PileCapColour());
    draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:粱式承台"));
    const sys::Point2d mid = sys::Point2d::MidPoint(start, end);
    draw->DrawText(sys::Point3d(mid.x, mid.y, 0.0), params.name.c_str(), 300.0F, 0.0F, 5, 0.7F);
    const std::vector<sys::Point2d> c = Corners();
    draw->DrawPolyline(c.data(), 4, 5.0, true);
    // Clears the layer key set above, which would otherwise still be in force for whatever is
    // drawn next.
    if (cad) draw->SetTextKey(0);
}

} // namespace korvath

#include <cstring>
#include <vector>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/fill/build_pattern_fill.h"

namespace korvath {

namespace {

std::vector<sys::Point3d> Ring(const std::vector<sys::Point2d>& corners, double z) {
    std::vector<sys::Point3d> ring;
    for (const sys::Point2d& p : corners)
        ring.emplace_back(p.x, p.y, z);
    return ring;
}

} // namespace

void ZrdPileBeam::BuildSolid() {
    solid = SolidModel::SolidModelOfKind(7);
    const double top = FloorElevation(BlockId()) + params.topOffset;
    const double bottom = top - params.section.MaxHeight();
    const std::vector<sys::Point2d> corners = Corners();
    solid.Extrude(Ring(corners, top), Ring(corners, bottom), 3, SolidModel::kSide, false);
}

void ZrdPileBeam::WorldDraw(sys::WorldDraw* draw, int flags) {
    if (draw == nullptr) return;
    ResetPileCapColour(*this);
    const sys::Color colour = GetColor();
    draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    if (draw->RenderMode() != 0) {
        if (solid.IsEmpty() || solidDirty) {
            BuildSolid();
            solidDirty = false;
        }
        solid.Draw(draw);
        return;
    }
    const std::vector<sys::Point2d> c = Corners();
    const FoundationOptions& options = FoundationOptionsOfModule();
    const int fill = options.pileCapFillType.ToInt();
    if (fill == 0 || PileCapFormworkEdition())
        draw->FillPolygon2d(c.data(), 4, 0, options.pileCapTransparency.ToInt() * 0.01);
    else if (!((fill == 1 || fill == 2) && IsLocked()))
        draw->FillPolygon2d(c.data(), 4, fill, 200.0);
    if ((flags & 0x04) != 0) {
        draw->SetEntity(4);
        draw->DrawLine2d(c[3], c[0]);
        for (std::size_t k = 0; k < 3; ++k) {
            draw->SetEntity(k + 1);
            draw->DrawLine2d(c[k], c[k + 1]);
        }
        draw->SetEntity(0);
    }
    draw->SetColor(255, 255, 255);
    draw->DrawPolyline(c.data(), 4, 5.0, true);
    if (ModuleDisplayToggles().pileCapName != 0) {
        const sys::Point2d mid = sys::Point2d::MidPoint(start, end);
        draw->SetTextKey(1);
        draw->DrawText(sys::Point3d(mid.x, mid.y, 0.0), params.name.c_str(), 300.0F, 0.0F, 5, 0.7F);
    }
    if (IsLocked()) {
        if (lockHatch.count == 0) sys::BuildPatternFill(lockHatch, c.data(), 4, 2, 50.0);
        draw->DrawVertexBuffer(lockHatch);
    }
}

void ZrdPileBeam::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr) return;
    std::uint32_t flags = 0;
    std::memcpy(&flags, static_cast<const unsigned char*>(argument) + sizeof(std::uint32_t), sizeof flags);
    if ((flags & 0x01) == 0) return;
    const sys::Color colour(PileCapColour());
    draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:粱式承台"));
    const sys::Point2d mid = sys::Point2d::MidPoint(start, end);
    draw->DrawText(sys::Point3d(mid.x, mid.y, 0.0), params.name.c_str(), 300.0F, 0.0F, 5, 0.7F);
    const std::vector<sys::Point2d> c = Corners();
    draw->DrawPolyline(c.data(), 4, 5.0, true);
    if (cad) draw->SetTextKey(0);
}

} // namespace korvath

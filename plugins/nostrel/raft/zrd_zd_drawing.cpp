// The column pier in plan: its foundation model where it has one, else its bottom rectangle,
// the top outline where its slopes meet the raft and the hip lines between them, filled; a
// locked pier shows a white hatch instead; the name while the names are shown.
#include <vector>

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/entry/module_state.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/plugin/readable_direction.h"

namespace nostrel {

namespace {

constexpr int kHatchPattern = 2;
constexpr double kHatchSpacing = 50.0;
constexpr double kLineWidth = 1.0;
constexpr float kNameHeight = 300.0f;
constexpr float kTextWidth = 0.7f;
constexpr std::uint64_t kNameKey = 7;
// The fill's opacity where the beam module publishes no xzdtran.
constexpr double kDefaultTransparency = 50.0;

} // namespace

void ZrdZD::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    DrawModel(draw, colorMode);
    if (draw->RenderMode() != 0) return;
    Corners top{}, bottom{};
    ComputeOutline(&top, &bottom);
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    if (IsLocked() && !cad) {
        draw->SetColor(255, 255, 255);
        if (planHatch.count == 0)
            sys::BuildPatternFill(planHatch, bottom.data(), 4, kHatchPattern, kHatchSpacing);
        draw->DrawVertexBuffer(planHatch);
    } else if (model == nullptr || model->empty()) {
        draw->DrawPolyline(bottom.data(), 4, kLineWidth, true);
        draw->DrawPolyline(top.data(), 4, kLineWidth, true);
        for (int i = 0; i < 4; ++i) {
            const sys::Point2d hip[2] = {bottom[static_cast<std::size_t>(i)], top[static_cast<std::size_t>(i)]};
            draw->DrawPolyline(hip, 2, kLineWidth, false);
        }
        if (IsLocked()) {
            draw->SetColor(255, 255, 255);
            draw->FillPolygon2d(bottom.data(), 4, kHatchPattern, kHatchSpacing);
        } else {
            const sys::Variant* type = FindKorvathVariable(KorvathVariable::kXzdFillType);
            const int fill = type != nullptr ? type->ToInt() : 1;
            if (fill == 0 || IsFormworkEdition()) {
                const sys::Variant* tran = FindKorvathVariable(KorvathVariable::kXzdTran);
                draw->FillPolygon2d(bottom.data(), 4, 0,
                                    (tran != nullptr ? tran->ToDouble() : kDefaultTransparency) * 0.01);
            } else {
                draw->FillPolygon2d(bottom.data(), 4, fill, 300.0);
            }
        }
    }
    const sys::Color own = GetColor();
    if (ModuleDisplayToggles().PierNames != 0) {
        draw->SetColor(255, 255, 255);
        const sys::Point2d centre = insertPoint + xAxis * (length * 0.5) + yAxis * (width * 0.5);
        sys::Point2d along = xAxis;
        sys::FlipToReadable(along);
        draw->SetTextKey(kNameKey);
        draw->DrawText(sys::Point3d(centre.x, centre.y, 0), number.c_str(), kNameHeight,
                       static_cast<float>(along.Angle()), 5, kTextWidth);
        draw->SetTextKey(0);
    }
    draw->SetColor(own.Red(), own.Green(), own.Blue());
}

} // namespace nostrel

// The column pier in plan: its foundation model where it has one, else its bottom rectangle,
// the top outline where its slopes meet the raft and the hip lines between them, filled; a
// locked pier shows a white hatch instead; the name while the names are shown; while it is
// highlighted, its six sizes as dimensions whose texts can be retyped; and its outlines in the
// pen colour (drawing export).
#include <vector>

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/geometry/number_text.h"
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
    OfferPlanFootprint(draw, top.data(), 4);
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
    if (colorMode != 1) return;
    // The slopes' runs e0..e3 (sides -y, +x, +y, -x), the length and the width, each under the
    // text key the in-view edit decodes; the 0.01 shifts keep the measured points just off the
    // bottom rectangle's corners.
    const sys::Point2d X = xAxis.Normalized(), Y = yAxis.Normalized();
    const double e0 = slopeWidth[0], e1 = slopeWidth[1], e2 = slopeWidth[2], e3 = slopeWidth[3];
    const sys::Point2d a1 = top[0] + X * e3, a2 = top[1] + Y * e0 - X * (e1 - 0.01);
    const sys::Point2d a3 = top[3] - Y * (e2 + 0.01) + X * e3, a4 = top[0] + Y * e0;
    struct Dimension {
        int key;
        double value;
        sys::Point2d first, second, through;
        double offset;
    };
    const Dimension dimensions[] = {
        {1, e0, a1, a1 + Y * (e0 + 0.01), top[0] - X * 300.0, e3 + 50},
        {2, e1, a2, top[1] + Y * e0, top[1] - Y * 300.0, e0 + 50},
        {3, e2, a3, top[3] + X * e3, top[3] - X * 300.0, e3 + 50},
        {4, e3, a4, a4 + X * (e3 + 0.01), top[0] - Y * 300.0, e0 + 50},
        {5, static_cast<double>(length), bottom[0], bottom[1], bottom[0] - Y * (e0 + 300.0), e0 + 50},
        {6, static_cast<double>(width), bottom[0], bottom[3], bottom[3] - X * (e3 + 300.0), e3 + 50},
    };
    for (const Dimension& d : dimensions) {
        wchar_t text[sys::kFormatNumberBufferSize] = {};
        sys::FormatNumber(d.value, 0, text);
        draw->SetTextKey(static_cast<std::uint64_t>(d.key));
        draw->DrawDimension(d.first, d.second, d.through, d.offset, 50, 30, text, 200, 10,
                            static_cast<std::int32_t>(own.Rgb()), 0.7);
    }
    draw->SetTextKey(0);
}

void ZrdZD::DrawInPenColor(sys::WorldDraw* draw, void* options) {
    if (draw == nullptr || !OutlinesAsked(options)) return;
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:下柱墩边线"));
    if (!DrawModelPlanEdges(draw)) {
        Corners top{}, bottom{};
        ComputeOutline(&top, &bottom);
        draw->DrawPolyline(bottom.data(), 4, kLineWidth, true);
        draw->DrawPolyline(top.data(), 4, kLineWidth, true);
        for (std::size_t i = 0; i < 4; ++i) draw->DrawLine2d(bottom[i], top[i]);
        for (std::size_t j = 0; j < 4; ++j) {
            const std::size_t k = (j + 3) % 4;
            draw->DrawLine2d(bottom[k], bottom[j]);
            draw->DrawLine2d(top[k], top[j]);
            draw->DrawLine2d(bottom[j], top[j]);
        }
    }
    if (ModuleDisplayToggles().PierNames != 0) {
        if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:下柱墩名称"));
        const sys::Point2d centre = insertPoint + xAxis * (length * 0.5) + yAxis * (width * 0.5);
        sys::Point2d along = xAxis;
        sys::FlipToReadable(along);
        draw->DrawText(sys::Point3d(centre.x, centre.y, 0), number.c_str(), kNameHeight,
                       static_cast<float>(along.Angle()), 5, kTextWidth);
    }
    if (cad) draw->SetTextKey(0);
}

} // namespace nostrel

// The slope edge in plan and in drawing export.
#include <cstdint>
#include <cstring>
#include <vector>

#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/fill/build_pattern_fill.h"

namespace nostrel {

namespace {

constexpr int kHatchPattern = 2;
constexpr double kHatchSpacing = 50.0;
constexpr int kFillType = 1;
constexpr double kFillValue = 50.0;

// Joins each point to the next, the modulo bringing the last back to the first: four points give
// 0-1, 1-2, 2-3 and 3-0. An empty list draws nothing.
void DrawClosedLines(sys::WorldDraw* draw, const std::vector<sys::Point2d>& points) {
    for (std::size_t i = 0; i < points.size(); ++i)
        draw->DrawLine2d(points[i], points[(i + 1) % points.size()]);
}

} // namespace

// The model is drawn in every render mode; what follows is for mode 0 alone.
void ZrdDJ::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    DrawModel(draw, colorMode);
    if (draw->RenderMode() != 0) return;
    std::vector<sys::Point2d> inner;
    std::vector<sys::Point2d> outer;
    GetOutlines(&inner, &outer);
    // The lock hatch goes over the model too, and replaces the outlines. On a CAD target a locked
    // slope edge is drawn like an unlocked one.
    if (IsLocked() && draw->Kind() != sys::kDrawKindCad) {
        const std::vector<sys::Point2d>& area = outer.empty() ? inner : outer;
        draw->SetColor(255, 255, 255);
        // The hatch is built once and kept in planHatch, so whatever changes the outline must
        // empty it, or the old hatch is drawn again.
        if (planHatch.count == 0)
            sys::BuildPatternFill(planHatch, area.data(), static_cast<int>(area.size()), kHatchPattern,
                                  kHatchSpacing);
        draw->DrawVertexBuffer(planHatch);
        return;
    }
    // DrawModel has already shown a model that has faces; the outlines only stand in for one.
    if (model != nullptr && !model->empty()) return;
    draw->DrawPolyline(inner.data(), static_cast<int>(inner.size()), 1.0, true);
    if (slopeWidth != 0 && !outer.empty()) {
        draw->FillPolygon2d(outer.data(), static_cast<int>(outer.size()), kFillType, kFillValue);
        draw->DrawPolyline(outer.data(), static_cast<int>(outer.size()), 1.0, true);
    } else {
        draw->FillPolygon2d(inner.data(), static_cast<int>(inner.size()), kFillType, kFillValue);
    }
}

void ZrdDJ::DrawInPenColor(sys::WorldDraw* draw, void* options) {
    if (draw == nullptr || !OutlinesAsked(options)) return;
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    // The key stays set on the draw target, so it is put back to 0 after the last line.
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:基础倒角边线"));
    if (model != nullptr && !model->empty()) {
        // Dropping z projects every face to plan. A loop of n points gives n - 1 lines, with no
        // closing line added, unlike DrawClosedLines.
        for (const RaftModelFace& face : *model)
            for (const auto& loop : face.loops)
                for (std::size_t k = 1; k < loop.size(); ++k)
                    draw->DrawLine2d(sys::Point2d(loop[k - 1].x, loop[k - 1].y),
                                     sys::Point2d(loop[k].x, loop[k].y));
    } else {
        std::vector<sys::Point2d> inner;
        std::vector<sys::Point2d> outer;
        GetOutlines(&inner, &outer);
        DrawClosedLines(draw, inner);
        if (slopeWidth != 0) DrawClosedLines(draw, outer);
    }
    if (cad) draw->SetTextKey(0);
}

} // namespace nostrel

// The pit in plan: its opening (unless its model draws it), the pit symbol, the per-edge
// texts while highlighted and the name and depth while the names are shown; and the same
// lines and name for drawing export.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/readable_direction.h"

namespace nostrel {

namespace {

constexpr int kHatchPattern = 2;
constexpr double kHatchSpacing = 50.0;
constexpr double kLineWidth = 5.0;
constexpr float kEdgeTextHeight = 200.0f;
constexpr float kNameTextHeight = 300.0f;
constexpr float kTextWidth = 0.7f;
// Added to an edge's number, this keeps offset keys apart from angle keys: the third edge (index
// 2) has key 3 for its angle and 0xF003 for its offset.
constexpr std::uint64_t kOffsetKeyBase = 0xF000;
constexpr std::uint64_t kNameKey = 1001;
constexpr std::uint64_t kDepthKey = 1002;

} // namespace

// Reads outlineLayers[0] unchecked, so both callers run EnsureLayers and test for an empty result
// first. The centre is that of the opening's bounding box, so in an L-shaped pit the texts can lie
// outside the outline.
void ZrdCatch::DrawNameTexts(sys::WorldDraw* draw, bool keyed) const {
    sys::Bound2d box;
    for (const sys::Point2d& p : outlineLayers[0])
        box.Extend(p);
    const sys::Point2d centre = box.Center();
    const sys::Point3d at(centre.x, centre.y, 0);
    if (keyed) draw->SetTextKey(kNameKey);
    draw->DrawText(at, number.c_str(), kNameTextHeight, 0, 1, kTextWidth);
    if (keyed) draw->SetTextKey(kDepthKey);
    draw->DrawText(at, std::to_wstring(depth).c_str(), kNameTextHeight, 0, 8, kTextWidth);
    // The key stays set on the draw context, so it is cleared before the fixed label, which must
    // not carry the depth's key.
    if (keyed) draw->SetTextKey(0);
    draw->DrawText(at, L"坑深:", kNameTextHeight, 0, 10, kTextWidth);
}

// The middle point starts at the fourth vertex, moves along by 0.2 of the first edge and back by
// 0.3 of the closing edge. For the square (0,0), (1000,0), (1000,1000), (0,1000) the points are
// (0,0), (200,700) and (1000,1000). In a longer outline the last vertex is no longer the fourth,
// so the two are read separately.
bool ZrdCatch::BuildSymbol(const Layer& opening, std::array<sys::Point2d, 3>& out) {
    if (opening.size() < 4) return false;
    const sys::Point2d& a = opening[0];
    const sys::Point2d& b = opening[1];
    const sys::Point2d& c = opening[2];
    const sys::Point2d& d = opening[3];
    const sys::Point2d& last = opening.back();
    out = {a, d + (b - a) * 0.2 - (last - a) * 0.3, c};
    return true;
}

// The later step takes the points' address from the first layer's record, which is why the
// own-blocks step asks for that record. Layers not built yet are left to WorldDraw; nothing is
// built here.
void ZrdCatch::PrefetchDrawing(const sys::HandledObject& member, int renderMode, int step) {
    if (renderMode != 0) return;
    const std::vector<Layer>& layers = static_cast<const ZrdCatch&>(member).outlineLayers;
    if (layers.empty()) return;
    if (step == sys::kPrefetchOwnBlocks)
        sys::PrefetchLines(layers.data(), sizeof(Layer));
    else
        sys::PrefetchLines(layers[0].data(), layers[0].size() * sizeof(sys::Point2d));
}

void ZrdCatch::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    DrawModel(draw, colorMode);
    if (draw->RenderMode() != 0) return;
    EnsureLayers();
    if (outlineLayers.empty()) return;
    const Layer& opening = outlineLayers[0];
    const int n = static_cast<int>(opening.size());
    OfferPlanFootprint(draw, opening.data(), n);
    if (IsLocked() && draw->Kind() != sys::kDrawKindCad) {
        draw->SetColor(255, 255, 255);
        // The hatch is kept between frames and filled only when empty, so a change of the vertices
        // must free it, as TransformBy does.
        if (planHatch.count == 0)
            sys::BuildPatternFill(planHatch, opening.data(), n, kHatchPattern, kHatchSpacing);
        draw->DrawVertexBuffer(planHatch);
    } else if (model == nullptr || model->empty()) {
        draw->DrawPolyline(opening.data(), n, kLineWidth, true);
    }
    std::array<sys::Point2d, 3> symbol;
    if (BuildSymbol(opening, symbol))
        draw->DrawPolyline(symbol.data(), static_cast<int>(symbol.size()), kLineWidth, false);
    if ((colorMode & 1) != 0 && outlineLayers.size() > 1) {
        const Layer& foot = outlineLayers[1];
        const std::size_t count = foot.size();
        for (std::size_t q = 0; q < count; ++q) {
            // Edge p runs from foot vertex p to q, so p is the index that EdgeAngle and
            // EdgeOffsetText expect. With four vertices, q = 0 gives p = 3, the closing edge.
            const std::size_t p = (q + count - 1) % count;
            const sys::Point2d mid = (foot[p] + foot[q]) * 0.5;
            const sys::Point2d along = foot[q] - foot[p];
            const double length = std::hypot(along.x, along.y);
            // A collapsed edge has no direction to turn the texts by, and the next step divides by
            // this length.
            if (length <= 0) continue;
            sys::Point2d normal = (along / length).Perpendicular();
            sys::FlipToReadable(normal);
            const float angle = static_cast<float>(std::atan2(normal.y, normal.x));
            const sys::Point3d at(mid.x, mid.y, 0);
            draw->DrawText(at, L"角度：", kEdgeTextHeight, angle, 10, kTextWidth);
            draw->SetTextKey(p + 1);
            draw->DrawText(at, std::to_wstring(EdgeAngle(static_cast<int>(p))).c_str(), kEdgeTextHeight,
                           angle, 8, kTextWidth);
            draw->SetTextKey(0);
            draw->DrawText(at, L"偏移：", kEdgeTextHeight, angle, 2, kTextWidth);
            // Room for the 200 characters that EdgeOffsetText writes at most, and the terminator.
            wchar_t offset[201];
            EdgeOffsetText(static_cast<int>(p), offset);
            draw->SetTextKey(kOffsetKeyBase + p + 1);
            draw->DrawText(at, offset, kEdgeTextHeight, angle, 0, kTextWidth);
            draw->SetTextKey(0);
        }
    }
    if (ModuleDisplayToggles().PitNames != 0) DrawNameTexts(draw, true);
}

void ZrdCatch::DrawInPenColor(sys::WorldDraw* draw, void* options) {
    if (draw == nullptr || !OutlinesAsked(options)) return;
    EnsureLayers();
    if (outlineLayers.empty() || outlineLayers[0].empty()) return;
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    if (ModuleDisplayToggles().PitNames != 0) {
        if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:集水坑信息"));
        // Unkeyed, because on a CAD export the text key holds the layer key set just above; keyed
        // texts would overwrite it and leave it at 0.
        DrawNameTexts(draw, false);
    }
    // Set after the names are drawn, so that only the opening and the symbol get this layer.
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:集水坑线"));
    if (!DrawModelPlanEdges(draw)) {
        const Layer& opening = outlineLayers[0];
        const std::size_t n = opening.size();
        for (std::size_t i = 0; i < n; ++i) draw->DrawLine2d(opening[(i + n - 1) % n], opening[i]);
    }
    std::array<sys::Point2d, 3> symbol;
    if (BuildSymbol(outlineLayers[0], symbol))
        for (std::size_t i = 1; i < symbol.size(); ++i) draw->DrawLine2d(symbol[i - 1], symbol[i]);
    if (cad) draw->SetTextKey(0);
}

} // namespace nostrel

// The plan symbols of a tie-bar or chair group: a cross of 140 mm for a chair, a caret with its
// apex at the bar for a tie bar, the offset copies of a row drawn by moving the sink.
#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/raft/lg_rebar.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace nostrel {

namespace {

constexpr double kArm = 70.0;
constexpr double kWidth = 30.0;

void DrawSymbol(sys::WorldDraw* draw, const sys::Point2d& p, bool chair) {
    if (chair) {
        const sys::Point2d a[2] = {p + sys::Point2d(-kArm, -kArm), p + sys::Point2d(kArm, kArm)};
        const sys::Point2d b[2] = {p + sys::Point2d(kArm, -kArm), p + sys::Point2d(-kArm, kArm)};
        draw->DrawPolyline(a, 2, kWidth, false);
        draw->DrawPolyline(b, 2, kWidth, false);
    } else {
        const sys::Point2d caret[3] = {p + sys::Point2d(-kArm, -kArm), p, p + sys::Point2d(kArm, -kArm)};
        draw->DrawPolyline(caret, 3, kWidth, false);
    }
}

} // namespace

void LGRebar::Draw(sys::WorldDraw* draw) const {
    if (draw == nullptr) return;
    const DisplayToggles& toggles = ModuleDisplayToggles();
    const bool chair = IsChair();
    if ((chair ? toggles.RaftChairs : toggles.RaftTieBars) == 0) return;
    if (draw->Kind() == sys::kDrawKindCad)
        draw->SetTextKey(sys::CadLayerKey(chair ? L"Layer:基础马凳" : L"Layer:基础拉钩"));
    const sys::Point2d across = direction.Perpendicular();
    for (const Row& row : rows) {
        const std::vector<sys::Point2d> positions = RowPositions(row);
        for (const sys::Point2d& p : positions) DrawSymbol(draw, p, chair);
        for (std::int32_t offset : row.offsets) {
            draw->PushMatrix();
            draw->Translate(across.x * offset, across.y * offset, 0);
            for (const sys::Point2d& p : positions) DrawSymbol(draw, p, chair);
            draw->PopMatrix();
        }
    }
}

} // namespace nostrel

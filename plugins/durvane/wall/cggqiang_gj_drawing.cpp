// The column-wall's drawing: in the plan the outline filled with the walls' transparency, each
// edge on its own so that a pick tells which edge was hit (numbered from 1), the name label
// and, while locked, the lock hatch.
#include <algorithm>
#include <limits>

#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cggqiang_gj.h"
#include "tolvek/sys/draw/world_draw.h"

namespace durvane {

namespace {

constexpr int kSolidFill = 0;
constexpr double kEdgeWidth = 1.0;
constexpr float kLabelWidthFactor = 0.7f;

} // namespace

sys::Point2d CGGQiangGj::LabelAnchor() const {
    sys::Point2d anchor(-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max());
    for (const sys::PolyVertex& v : outline) {
        anchor.x = std::max(anchor.x, v.point.x);
        anchor.y = std::max(anchor.y, v.point.y);
    }
    return anchor;
}

void CGGQiangGj::DrawInMode(sys::WorldDraw* draw, int renderMode, int colorMode) {
    switch (renderMode) {
    case 0: DrawPlan(draw, colorMode); break;
    case 1: DrawSolid(draw); break;
    case 2:
    case 3: DrawEdges(draw); break;
    default: break;
    }
}

void CGGQiangGj::DrawPlan(sys::WorldDraw* draw, int colorMode) {
    const QiangSetting& settings = ModuleWallSettings();
    const int n = static_cast<int>(outline.size());
    if (n > 0) draw->DrawPolyline2d(outline.data(), n, kSolidFill, settings.OpacityFactor());
    for (int i = 0; i < n; ++i) {
        draw->SetEntity(static_cast<std::uint64_t>(i) + 1);
        const sys::PolyVertex edge[2] = {outline[static_cast<std::size_t>(i)],
                                         outline[static_cast<std::size_t>((i + 1) % n)]};
        draw->DrawBulgePolyline(edge, 2, kEdgeWidth, false);
    }
    if (ModuleDisplayToggles().ShowWallNames != 0 && n > 0 && settings.ShowItem(kShowNames, colorMode == 1)) {
        draw->SetColor(191, 54, 170);
        const sys::Point2d at = LabelAnchor().Add(labelOffset);
        draw->DrawText(sys::Point3d(at.x, at.y, 0.0), name.c_str(), static_cast<float>(settings.NameTextHeight), 0.0f,
                       0, kLabelWidthFactor);
    }
    if (locked) DrawLockHatch(draw);
}

} // namespace durvane

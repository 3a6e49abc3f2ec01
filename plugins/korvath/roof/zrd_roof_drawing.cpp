// ZrdRoof::WorldDraw: the outline in plan with the corner elevations, a filled plane in the
// 3D solids, and its edges in the other 3D modes; always in the roof colour.
#include <cmath>
#include <string>
#include <vector>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

namespace {

// Outline width in plan; the 3D modes below draw without it.
constexpr double kOutlineWidth = 15.0;
constexpr double kLabelReach = 200.0;
constexpr float kLabelHeight = 200.0f;
constexpr int kLabelAlignment = 4; // left, vertically centred
constexpr float kLabelWidthFactor = 0.7f;

} // namespace

void ZrdRoof::WorldDraw(sys::WorldDraw* draw, int /*colorMode*/) {
    if (draw == nullptr || outline.empty()) return;
    draw->SetColor(196, 117, 3);
    const std::size_t n = outline.size();
    const int mode = draw->RenderMode();
    if (mode == 0) {
        std::vector<sys::Point2d> plan;
        GetPlanOutline(&plan);
        draw->DrawPolyline(plan.data(), static_cast<int>(plan.size()), kOutlineWidth, true);
        // Either the roof's own flag or the module-wide toggle is enough to show the elevations;
        // with both off the plan view is the outline alone.
        if (!showElevations && ModuleDisplayToggles().roofElevation == 0) return;
        for (std::size_t i = 0; i < n; ++i) {
            const sys::Point2d c = plan[i];
            const sys::Point2d before = plan[i == 0 ? n - 1 : i - 1].Subtract(c).Normalized();
            const sys::Point2d after = plan[(i + 1) % n].Subtract(c).Normalized();
            // The sum of the unit vectors to both neighbours halves the corner's angle. For a
            // corner at (0, 0) with neighbours at (5000, 0) and (0, 3000) it is (1, 1), so the
            // text goes to (200, 200), turned 45 degrees. Neighbours in exactly opposite
            // directions cancel out, which leaves the text on the corner itself.
            const sys::Point2d v = before.Add(after);
            std::wstring text;
            FormatTopElevationText(static_cast<int>(std::trunc(outline[i].z)), &text);
            const sys::Point2d at = c.Add(v.Multiply(kLabelReach));
            draw->DrawText(sys::Point3d(at.x, at.y, 0.0), text.c_str(), kLabelHeight,
                           static_cast<float>(std::atan2(v.y, v.x)), kLabelAlignment, kLabelWidthFactor);
        }
        return;
    }
    // The storey height is added through the matrix and not to the corners. Push and pop must stay
    // paired, or the shift would carry over to whatever is drawn next.
    draw->PushMatrix();
    draw->Translate(0.0, 0.0, StoreyHeight());
    if (mode == 1) {
        draw->SetNormal(normal);
        draw->DrawPolygon(outline.data(), static_cast<int>(n));
    } else {
        // The first pass joins the last corner to the first, which closes the outline.
        for (std::size_t i = 0; i < n; ++i)
            draw->DrawLine3d(outline[i == 0 ? n - 1 : i - 1], outline[i]);
    }
    draw->PopMatrix();
}

} // namespace korvath

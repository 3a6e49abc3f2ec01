/*
 * Draws a cap's plan in a fixed order: fill, edge items, outline, name, lock hatch. Options and
 * display switches are read at each call, so a change shows at the next drawing.
 */
#include "plugins/korvath/pilecaps/four_corner_cap_drawing.h"

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/foundation/lock_and_grade.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

std::vector<sys::Point3d> CornerRing(const std::vector<sys::Point2d>& corners, double z) {
    std::vector<sys::Point3d> ring;
    for (const sys::Point2d& p : corners)
        ring.emplace_back(p.x, p.y, z);
    return ring;
}

// `c` must hold at least four points; the count is fixed, not taken from the vector.
void DrawFourCornerCapPlan(sys::WorldDraw* draw, int flags, const std::vector<sys::Point2d>& c, bool locked,
                           sys::PatternFill& lockHatch, const sys::Point2d& namePlace,
                           const std::wstring& name) {
    const FoundationOptions& options = FoundationOptionsOfModule();
    const int fill = options.pileCapFillType.ToInt();
    // Tested before the lock, so a locked cap is filled here too. The option is a percentage: 50
    // becomes 0.5.
    if (fill == 0 || InFormworkEdition())
        draw->FillPolygon2d(c.data(), 4, 0, options.pileCapTransparency.ToInt() * 0.01);
    else if (!((fill == 1 || fill == 2) && locked))
        draw->FillPolygon2d(c.data(), 4, fill, 200.0);
    // Edge k to k + 1 is item k + 1, and the closing edge from c[3] to c[0] is item 4. Going back
    // to 0 keeps the outline and the name out of the last edge's item.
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
        draw->SetTextKey(1);
        draw->DrawText(sys::Point3d(namePlace.x, namePlace.y, 0.0), name.c_str(), 300.0F, 0.0F, 5, 0.7F);
    }
    if (locked) DrawLockHatch(draw, lockHatch, c.data(), 4);
}

} // namespace korvath

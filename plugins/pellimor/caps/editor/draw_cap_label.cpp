/*
 * Places one text beside the middle of a line, and draws nothing without a renderer or a text.
 */
#include "plugins/pellimor/caps/editor/draw_cap_label.h"

#include <cmath>

namespace pellimor {

void DrawCapLabel(sys::QuickDraw::IRender* renderer, const std::wstring& text, const sys::Point2d& a,
                  const sys::Point2d& b, int alignment, std::intptr_t id, double height) {
    if (renderer == nullptr || text.empty()) return;
    const sys::Point2d mid = sys::Point2d::MidPoint(a, b);
    sys::Point2d dir = (b - a).Normalized();
    double angle = dir.Angle();
    // π/2 with a small allowance either way: a line pointing straight down reads upwards.
    if (angle < -1.5706963267948966 || angle > 1.5708963267948965) {
        angle += M_PI;
        dir = -dir;
    }
    // Taken after the turn, so the sides follow the reading direction: for a line running left,
    // dir has become (1,0) and n is (0,1), which puts alignment 9 below and the others above.
    const sys::Point2d n = dir.Perpendicular();
    if (id != 0) renderer->SetTextKey(id);
    const sys::Point2d at = alignment == 9 ? mid - n * 20.0 : mid + n * 20.0;
    renderer->DrawText(text.c_str(), static_cast<int>(text.size()), at, height, angle, alignment, 1.0);
}

} // namespace pellimor

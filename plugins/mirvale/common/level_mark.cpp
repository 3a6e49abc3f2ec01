/*
 * Draws a closed triangle upwards from its apex: at (0, 0) with size 100 the upper corners are
 * (50, 100) and (-50, 100).
 */
#include "plugins/mirvale/common/level_mark.h"

#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

void DrawLevelMark(const sys::Point2d& at, int size, int, sys::QuickDraw::IRender* render) {
    if (render == nullptr) return;
    const sys::Point2d right{at.x + size / 2.0, at.y + size};
    const sys::Point2d left{at.x - size / 2.0, at.y + size};
    render->DrawLine(at, right);
    render->DrawLine(right, left);
    render->DrawLine(left, at);
}

} // namespace mirvale

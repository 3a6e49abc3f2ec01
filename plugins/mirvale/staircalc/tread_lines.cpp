/*
 * Draws parallel lines over an inclusive index range, computing each position from its index so
 * rounding does not build up; a reversed range draws nothing.
 */
#include "plugins/mirvale/staircalc/tread_lines.h"

#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

void DrawTreadLineRun(sys::QuickDraw::IRender* render, const sys::Point2d& o, int w, double first, double step,
                      int from, int to) {
    for (int j = from; j <= to; ++j) {
        const double x = o.x + first + j * step;
        const sys::Point2d a{x, o.y};
        const sys::Point2d b{x, o.y - w};
        render->DrawLine(a, b);
    }
}

} // namespace mirvale

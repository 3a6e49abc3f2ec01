#include "plugins/mirvale/staircalc/landing_dimension.h"

#include <utility>

#include "tolvek/sys/quickcanvas/quick_dimension.h"

namespace mirvale {

void DrawLandingDimension(sys::QuickDraw::IRender* render, std::intptr_t tag, sys::Point2d a, sys::Point2d b,
                          double offset, int textHeight) {
    if (render == nullptr) return;
    if (b.x < a.x) std::swap(a, b);
    render->SetTextKey(tag);
    sys::QuickDimension style;
    style.textHeight = textHeight;
    // The library's dimension is drawn through a point: the offset from the run's middle.
    const sys::Point2d through{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0 + offset};
    style.DrawAligned(render, a, b, through);
}

} // namespace mirvale

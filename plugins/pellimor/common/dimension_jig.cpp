#include "plugins/pellimor/common/dimension_jig.h"

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"

namespace pellimor {

namespace {

constexpr double kHalfPi = 1.5707963267948966;

} // namespace

void CBiaoZhu_Jig::Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& c, const POINT&) {
    if (renderer == nullptr) return;
    renderer->SetColor(0xFFFFFF);
    sys::QuickDimension style;
    style.pointGap = 100; // the jig's extension length
    style.color = 0xFF0000;
    const sys::Bound2d box(p1_, p2_);
    if (box.Height() > 0 && (c.x < box.min.x || c.x > box.max.x))
        style.DrawRotated(renderer, p1_, p2_, c, kHalfPi);
    else if (box.Width() > 0 && (c.y < box.min.y || c.y > box.max.y))
        style.DrawRotated(renderer, p1_, p2_, c, 0);
    else
        style.DrawAligned(renderer, p1_, p2_, c);
}

} // namespace pellimor

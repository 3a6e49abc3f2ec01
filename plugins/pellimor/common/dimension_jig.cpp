#include "plugins/pellimor/common/dimension_jig.h"

#include "tolvek/sys/plugin/cursor_dimension.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"

namespace pellimor {

void CBiaoZhu_Jig::Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& c, const POINT&) {
    if (renderer == nullptr) return;
    renderer->SetColor(0xFFFFFF);
    sys::QuickDimension style;
    style.pointGap = 100; // the jig's extension length
    style.color = 0xFF0000;
    sys::DrawCursorDimension(style, renderer, p1_, p2_, c);
}

} // namespace pellimor

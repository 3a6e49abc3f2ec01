/*
 * Draws the dimension preview from the two stored points and the cursor position it receives.
 */
#include "plugins/pellimor/common/dimension_jig.h"

#include "tolvek/sys/plugin/cursor_dimension.h"

namespace pellimor {

void CBiaoZhu_Jig::Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& c, const POINT&) {
    sys::DrawCursorDimension(renderer, p1_, p2_, c, 100.0);
}

} // namespace pellimor

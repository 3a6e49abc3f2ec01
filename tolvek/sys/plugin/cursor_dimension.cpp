/*
 * Chooses the preview's direction from where the cursor lies against the box of the two points,
 * then lets QuickDimension draw it.
 */
#include "tolvek/sys/plugin/cursor_dimension.h"

#include <numbers>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"

namespace sys {

void DrawCursorDimension(QuickDraw::IRender* renderer, const Point2d& p1, const Point2d& p2, const Point2d& cursor,
                         double extension) {
    if (renderer == nullptr) return;
    renderer->SetColor(0xFFFFFF);
    QuickDimension style;
    style.pointGap = extension;
    style.color = 0xFF0000;
    const Bound2d box(p1, p2);
    // Tested first, so a cursor off a corner gives the upright form: points (0, 0) and (100, 50)
    // with the cursor at (120, 80).
    if (box.Height() > 0.0 && (cursor.x < box.min.x || cursor.x > box.max.x))
        style.DrawRotated(renderer, p1, p2, cursor, std::numbers::pi / 2);
    else if (box.Width() > 0.0 && (cursor.y < box.min.y || cursor.y > box.max.y))
        style.DrawRotated(renderer, p1, p2, cursor, 0.0);
    else
        style.DrawAligned(renderer, p1, p2, cursor);
}

} // namespace sys

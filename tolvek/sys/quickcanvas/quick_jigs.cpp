/*
 * Draws each tool preview with the renderer it is handed, from a start kept in the jig and the
 * cursor passed in, either as a plain line or as a record sent through Command.
 */
#include "tolvek/sys/quickcanvas/quick_jigs.h"

#include <cstdlib>

#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quickgl/quick_gl_records.h"

namespace sys {

void GetPoint_JIG::Draw(QuickDraw::IRender* renderer, const Point2d& cursorWorld, const POINT&) {
    renderer->SetColor(0xFFFFFF);
    renderer->DrawLine(base_, cursorWorld);
}

void GetEntity_Jig::Draw(QuickDraw::IRender* renderer, const Point2d&, const POINT& cursorPixel) {
    Point2d pixel = start;
    renderer->Command(11, &pixel);
    quick::SelectionRecord record;
    record.first = POINT{static_cast<LONG>(pixel.x), static_cast<LONG>(pixel.y)};
    record.second = cursorPixel;
    renderer->Command(18, &record);
}

void RubberLine_Jig::Draw(QuickDraw::IRender* renderer, const Point2d& cursorWorld, const POINT& cursorPixel) {
    // A cursor within one pixel of the start both ways draws nothing: from 100,100 that covers
    // 101,99 but not 102,100.
    if (std::abs(cursorPixel.x - startPixel.x) <= 1 && std::abs(cursorPixel.y - startPixel.y) <= 1) return;
    quick::RubberBandRecord record{base, cursorWorld, 20.0};
    renderer->Command(21, &record);
}

} // namespace sys

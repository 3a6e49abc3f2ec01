/*
 * Draws the mark as three strokes from P; with s = 100 the last runs 700 left, passing back over
 * P.
 */
#include "plugins/pellimor/layout/zjpbt_elevation_mark.h"

namespace pellimor {

void DrawZjpbtElevationMark(const sys::Point2d& P, double s, sys::QuickDraw::IRender* renderer) {
    const sys::Point2d tip(P.x + s, P.y - s);
    const sys::Point2d right(P.x + 2 * s, P.y);
    const sys::Point2d leader(P.x - 5 * s, P.y);
    renderer->DrawLine(P, tip);
    renderer->DrawLine(tip, right);
    renderer->DrawLine(right, leader);
}

} // namespace pellimor

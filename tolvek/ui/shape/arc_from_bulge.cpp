// ui::ArcFromBulge (arc_from_bulge.h).
#include "tolvek/ui/shape/arc_from_bulge.h"

#include <cmath>
#include <utility>

namespace ui {

BulgeArc ArcFromBulge(PointF a, PointF b, float bulge) {
    if (bulge < 0) {
        bulge = -bulge;
        std::swap(a, b);
    }
    const float c = (b.X - a.X) / 2;
    const float d = (b.Y - a.Y) / 2;
    const float e = (c + d * bulge) / 2;
    const float f = (d - c * bulge) / 2;
    BulgeArc arc;
    arc.centre = PointF(a.X + e - f / bulge, a.Y + f + e / bulge);
    arc.radius = std::hypot(a.X - arc.centre.X, a.Y - arc.centre.Y);
    arc.start = std::atan2(a.Y - arc.centre.Y, a.X - arc.centre.X);
    arc.end = std::atan2(b.Y - arc.centre.Y, b.X - arc.centre.X);
    // NaN (a zero bulge, a zero chord) compares false and ends the loop at once.
    while (arc.end < arc.start)
        arc.end += 6.2831855f;
    arc.sweep = arc.end - arc.start;
    return arc;
}

} // namespace ui

// sys::FillPolygon: the bar path's pieces handed to the quick canvas's renderer.
#include "tolvek/sys/quick/fill_polygon.h"

#include "tolvek/sys/draw/rebar_path_drawer.h"
#include "tolvek/sys/quick/quick_render.h"

namespace sys {

void FillPolygon(QuickDraw::IRender* renderer, const PolyVertex* centreLine, int count, int startHook,
                 int endHook, double innerBendRadius, double barDiameter, bool outline) {
    if (renderer == nullptr) return;
    const double width = barDiameter;
    RebarPathDrawer drawer;
    drawer.segment = [renderer, width, outline](WorldDraw*, const Point2d& a, const Point2d& b,
                                                const Point2d& direction, double half) {
        const Point2d ends[2] = {a, b};
        renderer->DrawPolyline(ends, 2, width, false);
        if (!outline) return;
        const Point2d side = direction.Perpendicular() * half;
        const Point2d l0 = a + side, l1 = b + side, r0 = a - side, r1 = b - side;
        renderer->DrawLine(l0, l1);
        renderer->DrawLine(r0, r1);
    };
    drawer.arc = [renderer, width, outline](WorldDraw*, const Point2d& centre, double radius, double start,
                                            double sweep, double half) {
        renderer->DrawArc(centre, radius, start, sweep, width);
        if (!outline) return;
        renderer->DrawArc(centre, radius + half, start, sweep, 0.0);
        if (radius > half) renderer->DrawArc(centre, radius - half, start, sweep, 0.0);
    };
    drawer.Draw(centreLine, count, startHook, endHook, innerBendRadius, barDiameter, nullptr);
}

} // namespace sys

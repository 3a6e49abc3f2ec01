/*
 * Hands the layout of a bar to RebarPathDrawer and gives it callbacks that pass each arc, straight
 * piece and part tag straight on to the quick renderer, so no geometry is worked out here.
 */
#include "tolvek/sys/vimage/draw_bar_path.h"

#include <cstdint>

#include "tolvek/sys/draw/rebar_path_drawer.h"
#include "tolvek/sys/quick/quick_render.h"

namespace sys {

void DrawBarPath(QuickDraw::IRender* renderer, const PolyVertex* vertices, int count, int startHook, int endHook,
                 double barDiameter, double innerBendRadius, bool tagParts) {
    if (renderer == nullptr) return;
    RebarPathDrawer drawer;
    drawer.arc = [renderer](WorldDraw*, const Point2d& centre, double radius, double start, double sweep,
                            double width) { renderer->DrawArc(centre, radius, start, sweep, width); };
    drawer.segment = [renderer](WorldDraw*, const Point2d& start, const Point2d& end, const Point2d&, double width) {
        const Point2d ends[2] = {start, end};
        renderer->DrawPolyline(ends, 2, width, false);
    };
    if (tagParts) drawer.marker = [renderer](WorldDraw*, int tag) { renderer->SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(tag))); };
    // Bend radius and diameter go in the reverse of this function's own parameter order; both are
    // doubles, so the compiler would not notice a swap.
    drawer.Draw(vertices, count, startHook, endHook, innerBendRadius, barDiameter, nullptr);
}

} // namespace sys

// DrawBarPathLines.
#include "tolvek/sys/pick/bar_path_lines.h"

#include "tolvek/sys/draw/rebar_path_drawer.h"

namespace sys {

// The three callbacks capture nothing; the sink reaches them as target, the pointer passed to Draw
// at the end. The marker is set only for tagParts, so otherwise no SetEntity call is made here.
void DrawBarPathLines(WorldDraw& sink, const PolyVertex* vertices, int count, int startHook, int endHook,
                      double innerBendRadius, double barDiameter, bool asBody, bool tagParts) {
    RebarPathDrawer drawer;
    drawer.arc = [](WorldDraw* target, const Point2d& centre, double radius, double start, double sweep,
                    double) {
        const Point3d c(centre.x, centre.y, 0.0);
        // DrawArc takes its angles counter-clockwise, so a negative sweep swaps the ends: start 90
        // degrees with sweep -90 is drawn from 0 to 90.
        if (sweep > 0.0)
            target->DrawArc(c, radius, start, start + sweep);
        else
            target->DrawArc(c, radius, start + sweep, start);
    };
    if (asBody)
        drawer.segment = [](WorldDraw* target, const Point2d& start, const Point2d& end, const Point2d&,
                            double) { target->DrawLine3d(start.ToPoint3d(), end.ToPoint3d()); };
    else
        drawer.segment = [](WorldDraw* target, const Point2d& start, const Point2d& end, const Point2d&,
                            double) { target->DrawLine2d(start, end); };
    if (tagParts)
        drawer.marker = [](WorldDraw* target, int tag) {
            // The cast sign-extends, so a negative tag would become a very large object key.
            target->SetEntity(static_cast<std::uint64_t>(tag));
        };
    drawer.Draw(vertices, count, startHook, endHook, innerBendRadius, barDiameter, &sink);
}

} // namespace sys

/*
 * Draws the preview anew from the cursor it is given: ArcThroughPoints either yields the arc
 * through start, end and cursor, or fails and leaves the straight line from start to end.
 */
#include "plugins/korvath/commands/draw/arc_pick_jig.h"

#include "plugins/korvath/beam/arc_through_points.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace korvath {

void ArcPickJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    sys::Arc2d arc;
    if (ArcThroughPoints(start, end, sys::Point2d(cursor.point.x, cursor.point.y), &arc)) {
        const sys::Point2d c = arc.Center();
        draw->DrawArc(sys::Point3d(c.x, c.y, 0.0), arc.Radius(), arc.StartAngle(), arc.EndAngle());
    } else {
        draw->DrawLine2d(start, end);
    }
}

} // namespace korvath

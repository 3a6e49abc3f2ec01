// DrawBulgeEdges.
#include "tolvek/sys/pick/bulge_edges.h"

#include "tolvek/sys/geometry/arc2d.h"

namespace sys {

void DrawBulgeEdges(WorldDraw& sink, const PolyVertex* vertices, int count, bool closed) {
    if (vertices == nullptr || count < 2) return;
    // A closed outline has one edge more than an open one: 4 vertices give 4 edges instead of 3.
    const int last = closed ? count : count - 1;
    for (int i = 1; i <= last; ++i) {
        const PolyVertex& a = vertices[i - 1];
        // Only the closing edge has i == count; the wrap to vertex 0 keeps it from reading past
        // the array.
        const PolyVertex& b = vertices[i == count ? 0 : i];
        Arc2d arc;
        if (a.bulge != 0.0f && Arc2d::FromBulge(a.point, b.point, a.bulge, arc))
            sink.DrawArc(Point3d(arc.center.x, arc.center.y, 0.0), arc.radius, arc.startAngle, arc.endAngle);
        else
            sink.DrawLine2d(a.point, b.point);
    }
}

} // namespace sys

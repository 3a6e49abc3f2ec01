// TessellateBulgePolyline.
#include "tolvek/sys/geometry/bulge_polyline.h"

#include "tolvek/sys/geometry/arc2d.h"

namespace sys {

void TessellateBulgePolyline(const PolyVertex* vertices, int count, bool closed, std::vector<Point2d>& out) {
    if (vertices == nullptr || count <= 1) return;
    for (int i = 0; i < count; ++i) {
        const PolyVertex& v = vertices[i];
        out.push_back(v.point);
        if (!closed && i == count - 1) break;
        Arc2d arc;
        if (v.bulge == 0.0f || !Arc2d::FromBulge(v.point, vertices[(i + 1) % count].point, v.bulge, arc))
            continue;
        // Halve the angle until a piece is no longer than the step, so the pieces are a
        // power of two; the same rule as the drawing of circles and arcs.
        double step = arc.radius * 0.1;
        if (step < 10.0) step = 10.0;
        double a = arc.Sweep();
        int pieces = 1;
        while (step < a * arc.radius) {
            a *= 0.5;
            pieces *= 2;
        }
        if (v.bulge < 0.0f) a = -a;
        // The arc's end is the next vertex's own entry.
        Point2d r = v.point.Subtract(arc.center);
        for (int k = 1; k < pieces; ++k) {
            r = r.Rotated(a);
            out.push_back(arc.center.Add(r));
        }
    }
}

} // namespace sys

/*
 * Sums the chord polygon's doubled area and the arcs' circular segments separately, then halves
 * only the first.
 */
#include "tolvek/sys/plugin/bulge_polygon_area.h"

#include <cmath>

namespace sys {

double BulgePolygonArea(const PolyVertex* vertices, int count) {
    if (vertices == nullptr || count < 2) return 0.0;
    double twice = 0.0;
    double segments = 0.0;
    for (int i = 0; i < count; ++i) {
        const Point2d& a = vertices[i].point;
        const Point2d& b = vertices[(i + 1) % count].point;
        twice += a.x * b.y - b.x * a.y;
        const double bulge = vertices[i].bulge;
        if (bulge == 0.0) continue;
        // Coincident ends span no chord to derive a radius from.
        const double chord = b.Subtract(a).Length();
        if (chord == 0.0) continue;
        // The included angle and the radius of the edge's arc.
        const double angle = 4.0 * std::atan(std::fabs(bulge));
        // Bulge 1 over a chord of 2 gives angle pi, radius 1 and area pi/2, a half disc.
        const double radius = chord / (2.0 * std::sin(angle / 2.0));
        const double area = 0.5 * radius * radius * (angle - std::sin(angle));
        segments += bulge > 0 ? area : -area;
    }
    return 0.5 * twice + segments;
}

} // namespace sys

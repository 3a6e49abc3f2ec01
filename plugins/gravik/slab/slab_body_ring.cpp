/*
 * Walks the outline once, copying each vertex and, after the start vertex of an arc, adding points
 * turned about its centre; the three vectors grow together, so one index serves them all.
 */
#include "plugins/gravik/slab/slab_body_ring.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/geometry/arc2d.h"

namespace gravik {

SlabBodyRing MakeSlabBodyRing(const std::vector<sys::PolyVertex>& outline) {
    SlabBodyRing ring;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::PolyVertex& v = outline[i];
        const sys::Point2d& next = outline[(i + 1) % n].point;
        ring.points.push_back(v.point);
        ring.edge.push_back(i);
        sys::Arc2d arc;
        if (v.bulge == 0.0f || !sys::Arc2d::FromBulge(v.point, next, v.bulge, arc)) {
            ring.arc.push_back(false);
            continue;
        }
        ring.arc.push_back(true);
        const double sweep = arc.Sweep();
        // An arc 120 mm long gives ceil(2.4) = 3 pieces.
        const int pieces = std::max(1, static_cast<int>(std::ceil(sweep * arc.radius / kBodyArcPiece)));
        const double step = (v.bulge < 0.0f ? -sweep : sweep) / pieces;
        const sys::Point2d r = v.point.Subtract(arc.center);
        // Both ends of the arc are outline vertices, pushed by their own passes, so 3 pieces add
        // only 2 points.
        for (int k = 1; k < pieces; ++k) {
            ring.points.push_back(arc.center.Add(r.Rotated(step * k)));
            ring.edge.push_back(i);
            ring.arc.push_back(true);
        }
    }
    return ring;
}

} // namespace gravik

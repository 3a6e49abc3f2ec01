// The crossing test of Hormann and Agathos, in the plane's projection that keeps the face's
// orientation.
#include "tolvek/sys/plugin/edge_face.h"

#include <cmath>

#include "tolvek/sys/plugin/plane_projection.h"

namespace sys {

namespace {

constexpr double kPlaneTolerance = 1.4901161193847656e-8;

} // namespace

int EdgeFace::Locate(const Point3d& point) const {
    if (edges.size() <= 2) return 0;
    if (std::fabs(normal.Dot(point - edges.front().start)) > kPlaneTolerance) return 0;
    const PlaneProjection project(normal);
    const Point2d p = project(point);
    int result = 0;
    for (const Segment3d& edge : edges) {
        const Point2d a = project(edge.start);
        const Point2d b = project(edge.end);
        if (b.y == p.y) {
            if (b.x == p.x) return -1;
            if (a.y == p.y && (b.x > p.x) == (a.x < p.x)) return -1;
        }
        if ((a.y < p.y) == (b.y < p.y)) continue;
        // An edge wholly right of the point crosses its ray; one wholly left does not; one
        // that spans it is decided by the side of the point.
        if (a.x >= p.x && b.x > p.x) {
            result = 1 - result;
            continue;
        }
        if (a.x < p.x && !(b.x > p.x)) continue;
        const double d = (a.x - p.x) * (b.y - p.y) - (b.x - p.x) * (a.y - p.y);
        if (d == 0) return -1;
        if ((d > 0) == (b.y > a.y)) result = 1 - result;
    }
    return result;
}

} // namespace sys

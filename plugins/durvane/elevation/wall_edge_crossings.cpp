#include "plugins/durvane/elevation/wall_edge_crossings.h"

#include <cmath>

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/segment_crossing.h"

namespace durvane {

namespace {

// An axis edge counts as an arc beyond this bulge, as the wall's segments do.
constexpr double kArcBulge = 0.001;

} // namespace

int CrossingOnWallEdge(const sys::PartitionEdge& edge, const sys::PolyVertex& a, const sys::Point2d& b,
                       sys::Point2d* out) {
    if (out == nullptr) return 0;
    // The joints' crossing test is this one: the 50 mm clearance, strict sides, and the arc's
    // crossing nearest the edge's start.
    const sys::DirectedSegment2d segment{edge.start, edge.end, edge.direction};
    const double bulge = std::fabs(a.bulge) > kArcBulge ? a.bulge : 0.0;
    return sys::SegmentCrossing(segment, sys::BulgeVertex2d{a.point, bulge}, b, out);
}

bool SegmentEdgeCrossing(const sys::PartitionEdge& edge, const sys::PolyVertex& a, const sys::Point2d& b,
                         sys::Point2d* out) {
    if (out == nullptr) return false;
    const sys::Point2d u = edge.direction;
    const double length = u.Dot(edge.end.Subtract(edge.start));
    if (!(length > 0.0) || !std::isfinite(a.bulge)) return false;
    const auto along = [&](const sys::Point2d& p) { return u.Dot(p.Subtract(edge.start)); };
    if (std::fabs(a.bulge) > kArcBulge) {
        sys::Arc2d arc;
        if (!sys::Arc2d::FromBulge(a.point, b, a.bulge, arc)) return false;
        sys::Point2d hits[2];
        const int n = arc.IntersectLine(sys::Line2d(edge.start, u), hits);
        bool found = false;
        for (int i = 0; i < n; ++i) {
            const double t = along(hits[i]);
            if (t < 0.0 || t > length) continue;
            if (!found || t < along(*out)) *out = hits[i];
            found = true;
        }
        return found;
    }
    // Straight: the two segments meet where both parameters lie within their ends.
    const sys::Point2d v = b.Subtract(a.point);
    const double denominator = u.Cross(v);
    if (std::fabs(denominator) < 1e-12) return false;
    const sys::Point2d w = a.point.Subtract(edge.start);
    const double t = w.Cross(v) / denominator; // along the edge
    const double s = w.Cross(u) / denominator; // along the axis edge, 0..1
    if (t < 0.0 || t > length || s < 0.0 || s > 1.0) return false;
    *out = edge.start.Add(u.Multiply(t));
    return true;
}

} // namespace durvane

/*
 * Compares, crosses and point-tests an infinite line held as a point and a direction. Crossings
 * branch on the other edge's type code, because that decides whether its end value is a direction
 * or a point.
 */
#include "plugins/pellimor/geometry/fang_xiang_line.h"

#include <cmath>

#include "plugins/pellimor/geometry/round_edge_crossings.h"
#include "tolvek/sys/geometry/line2d.h"

namespace pellimor {

bool FangXiangLine::IsEqual(const Line& other) const {
    const sys::Point2d p = other.Start();
    const sys::Point2d d = other.End();
    return std::fabs(p.x - point_.x) < 0.01 && std::fabs(p.y - point_.y) < 0.01 &&
           std::fabs(d.x - direction_.x) < 0.01 && std::fabs(d.y - direction_.y) < 0.01;
}

int FangXiangLine::IntersectWith(const Line& other, sys::Point2d out[2], double) const {
    const sys::Point2d q1 = other.Start();
    const sys::Point2d q2 = other.End();
    const sys::Line2d line(point_, direction_);
    int taken = 0;
    switch (other.TypeCode()) {
    case kFangXiangLine: {
        // Nearly parallel lines (the sine of their angle within 0.01) do not meet.
        if (std::fabs(direction_.Normalized().Cross(q2.Normalized())) <= 0.01) return 0;
        sys::Point2d x;
        // q2 is already a direction here, so it goes in as it stands.
        if (line.Intersect(sys::Line2d(q1, q2), x) == 1) out[taken++] = x;
        return taken;
    }
    case kSegment: {
        sys::Point2d x;
        // A segment's end is a point, so the direction is the difference, and the crossing must
        // also lie on the segment.
        if (line.Intersect(sys::Line2d(q1, q2.Subtract(q1)), x) == 1 && other.ContainsPoint(x, 0.1))
            out[taken++] = x;
        return taken;
    }
    case kArc:
    case kCircle:
        return LineRoundEdgeCrossings(line, other, nullptr, out);
    default:
        out[0] = out[1] = sys::Point2d();
        return 0;
    }
}

bool FangXiangLine::ContainsPoint(const sys::Point2d& p, double) const {
    // This close to the base point the difference is too short to give a reliable direction.
    if (std::fabs(p.x - point_.x) < 0.001 && std::fabs(p.y - point_.y) < 0.001) return true;
    const sys::Point2d u = p.Subtract(point_).Normalized();
    const auto near = [](const sys::Point2d& a, const sys::Point2d& b) {
        return std::fabs(a.x - b.x) < 0.01 && std::fabs(a.y - b.y) < 0.01;
    };
    // The band widens with distance: 1000 mm from the point, nearly 10 mm sideways still passes.
    return near(u, direction_) || near(u, direction_.Negated());
}

} // namespace pellimor

/*
 * Crosses a straight edge with another edge and tests whether a point lies on it. IntersectWith
 * chooses the method by the other edge's type code: for straight partners it first finds the
 * crossing of the endless lines and then lets ContainsPoint limit it to the edge, while arcs and
 * circles go to LineRoundEdgeCrossings. In the straight cases the result is the number of points
 * written to out.
 */
#include "plugins/pellimor/geometry/segment.h"

#include <cmath>

#include "plugins/pellimor/geometry/round_edge_crossings.h"
#include "tolvek/sys/geometry/line2d.h"

namespace pellimor {

namespace {

// The crossing of two segments by their slopes; a segment whose end x values lie within
// the tolerance counts as vertical.
bool SlopeCrossing(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& q1,
                   const sys::Point2d& q2, double tolerance, sys::Point2d& out) {
    const bool thisVertical = std::fabs(a.x - b.x) <= tolerance;
    const bool otherVertical = std::fabs(q1.x - q2.x) <= tolerance;
    if (thisVertical && otherVertical) return false;
    if (thisVertical) {
        const double k2 = (q2.y - q1.y) / (q2.x - q1.x);
        const double c2 = q1.y - k2 * q1.x;
        out = sys::Point2d(a.x, k2 * a.x + c2);
        return true;
    }
    const double k1 = (b.y - a.y) / (b.x - a.x);
    const double c1 = a.y - k1 * a.x;
    if (otherVertical) {
        out = sys::Point2d(q1.x, k1 * q1.x + c1);
        return true;
    }
    const double k2 = (q2.y - q1.y) / (q2.x - q1.x);
    const double c2 = q1.y - k2 * q1.x;
    // Nearly equal slopes count as parallel, which keeps the divisor below away from zero;
    // overlapping collinear segments therefore give no point.
    if (std::fabs(k1 - k2) <= 0.0001) return false;
    const double x = (c2 - c1) / (k1 - k2);
    out = sys::Point2d(x, k1 * x + c1);
    return true;
}

} // namespace

bool Segment::IsEqual(const Line& other) const {
    return other.Start() == start_ && other.End() == end_;
}

int Segment::IntersectWith(const Line& other, sys::Point2d out[2], double tolerance) const {
    const sys::Point2d q1 = other.Start();
    const sys::Point2d q2 = other.End();
    const sys::Line2d line = sys::Line2d::Through(start_, end_);
    int taken = 0;
    switch (other.TypeCode()) {
    case kFangXiangLine: {
        sys::Point2d x;
        if (line.Intersect(sys::Line2d(q1, q2), x) == 1 && ContainsPoint(x, 0.1)) out[taken++] = x;
        return taken;
    }
    case kSegment: {
        sys::Point2d x;
        // SlopeCrossing works on endless lines, so the point must lie on both segments:
        // (0,0)-(10,10) and (0,10)-(10,0) have slopes 1 and -1, offsets 0 and 10, and cross at
        // (5,5).
        if (SlopeCrossing(start_, end_, q1, q2, tolerance, x) && ContainsPoint(x, tolerance) &&
            other.ContainsPoint(x, tolerance))
            out[taken++] = x;
        return taken;
    }
    case kArc:
    case kCircle:
        return LineRoundEdgeCrossings(line, other, this, out);
    default:
        out[0] = out[1] = sys::Point2d();
        return 0;
    }
}

// The slack is wider beside the edge than past its ends: for length 1000 and tolerance 1, a point
// 22 beside the middle passes (sum 1000.97), one 0.5 past an end does not (sum 1001).
bool Segment::ContainsPoint(const sys::Point2d& p, double tolerance) const {
    return std::fabs(Length() - (p.Subtract(start_).Length() + p.Subtract(end_).Length())) < tolerance;
}

} // namespace pellimor

/*
 * Answers small questions about points, lines and segments in plan, with no state between calls.
 * The crossing functions write their out point on success only, and it may be null; OrderRangeEnds
 * and ProjectOntoLine change their arguments even when they return false.
 */
#include "plugins/gravik/bars/plan_geometry.h"

#include <cmath>

#include "tolvek/sys/partition/partition_edge.h"

namespace gravik {

// The margin makes an exact diagonal count as horizontal.
bool IsMostlyHorizontal(const sys::Point2d& v) {
    return std::fabs(v.y) < std::fabs(v.x) + 0.0001;
}

bool OrderRangeEnds(sys::Point2d& a, sys::Point2d& b) {
    // The direction's, not the difference's: the tolerance is one of a unit vector.
    const bool inOrder = IsMostlyHorizontal((b - a).Normalized()) ? a.x <= b.x : a.y <= b.y;
    if (!inOrder) std::swap(a, b);
    return inOrder;
}

bool ProjectOntoLine(sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b, double tolerance) {
    const sys::Point2d d = b - a;
    const double length = d.Length();
    // With a and b coincident there is no direction to project on, so the foot is a itself.
    if (length == 0.0) {
        p = a;
        return tolerance >= 0.0;
    }
    const sys::Point2d u = d / length;
    const double t = (p - a).Dot(u);
    p = a + u * t;
    return t >= -tolerance && t <= length + tolerance;
}

// Compares components with b and with its reverse, so both vectors need the same length, normally
// unit.
bool IsParallel(const sys::Point2d& a, const sys::Point2d& b, double tolerance) {
    return (std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance) ||
           (std::fabs(a.x + b.x) < tolerance && std::fabs(a.y + b.y) < tolerance);
}

bool LinesMeet(const sys::Point2d& a1, const sys::Point2d& a2, const sys::Point2d& b1, const sys::Point2d& b2,
               sys::Point2d* at) {
    const sys::Point2d r = a2 - a1, s = b2 - b1;
    const double denominator = r.Cross(s);
    if (denominator == 0.0 || !std::isfinite(denominator)) return false;
    // From a1 + r·t = b1 + s·u; crossing with s removes u.
    const double t = (b1 - a1).Cross(s) / denominator;
    if (!std::isfinite(t)) return false;
    if (at != nullptr) *at = a1 + r * t;
    return true;
}

bool SegmentsCross(const sys::Point2d& a1, const sys::Point2d& a2, const sys::Point2d& b1, const sys::Point2d& b2,
                   sys::Point2d* at) {
    const sys::Point2d r = a2 - a1, s = b2 - b1;
    const double denominator = r.Cross(s);
    if (denominator == 0.0 || !std::isfinite(denominator)) return false;
    const double t = (b1 - a1).Cross(s) / denominator;
    const double u = (b1 - a1).Cross(r) / denominator;
    constexpr double kEps = 1e-9;
    // Written as a negated range so that NaN is refused too. kEps is a fraction of the segment,
    // not a length.
    if (!(t >= -kEps && t <= 1 + kEps && u >= -kEps && u <= 1 + kEps)) return false;
    if (at != nullptr) *at = a1 + r * t;
    return true;
}

bool CrossPartitionEdge(const sys::PartitionEdge& edge, const sys::Point2d& from, const sys::Point2d& to,
                        sys::Point2d* at) {
    const sys::Point2d n = edge.direction.Perpendicular();
    const double sf = (from - edge.start).Dot(n), st = (to - edge.start).Dot(n);
    if (!((sf < 0 && st > 0) || (sf > 0 && st < 0))) return false;
    // Signed distances -300 and 100 give -300 / -400 = 0.75 of the way.
    const sys::Point2d p = from + (to - from) * (sf / (sf - st));
    const double along = (p - edge.start).Dot(edge.direction);
    const double length = (edge.end - edge.start).Dot(edge.direction);
    // An edge shorter than 100 mm can't pass.
    if (!(along >= 50 && along <= length - 50)) return false;
    if (at != nullptr) *at = p;
    return true;
}

} // namespace gravik

// sys::Arc2d: sweep, angle tests, box, line and segment intersections, arc from a bulge.
#include "tolvek/sys/geometry/arc2d.h"

#include <cmath>

#include "tolvek/sys/geometry/angle.h"

namespace sys {

namespace {

// More steps than any arc of the library needs; see RaiseToAtLeast.
constexpr int kMaxTurnSteps = 70;

// v raised by whole turns, one turn at a time, until it is no longer below floor. The
// library's own arcs need one or two turns. Angles that came from elsewhere (a damaged
// file, say) may lie very many turns apart or be infinite: those are first brought near
// in one jump and the stepping is bounded, so that no such arc can hang its caller.
double RaiseToAtLeast(double v, double floor) {
    if (!(v < floor)) return v;
    const double gap = floor - v;
    if (gap > kMaxTurnSteps * kTwoPi / 2) v += std::floor(gap / kTwoPi) * kTwoPi;
    for (int i = 0; i < kMaxTurnSteps && v < floor; ++i)
        v += kTwoPi;
    return v;
}

// v brought into [0, 2*pi] by adding or subtracting whole turns, bounded as above.
double IntoFirstTurn(double v) {
    v = RaiseToAtLeast(v, 0.0);
    if (v > kTwoPi) {
        const double gap = v - kTwoPi;
        if (gap > kMaxTurnSteps * kTwoPi / 2) v -= std::floor(gap / kTwoPi) * kTwoPi;
        for (int i = 0; i < kMaxTurnSteps && v > kTwoPi; ++i)
            v -= kTwoPi;
    }
    return v;
}

} // namespace

Arc2d::Arc2d(const Point2d& c, double r, double start, double end)
    : center(c), radius(r), startAngle(NormalizeAngle(start)), endAngle(NormalizeAngle(end)) {}

double Arc2d::Sweep() const {
    return RaiseToAtLeast(endAngle, startAngle) - startAngle;
}

bool Arc2d::ContainsAngle(double t) const {
    const double e = RaiseToAtLeast(endAngle, startAngle);
    return e > RaiseToAtLeast(t, startAngle);
}

bool Arc2d::ContainsPointAngle(const Point2d& p) const {
    return ContainsAngle(p.Subtract(center).Angle());
}

Bound2d Arc2d::BoundingBox() const {
    Bound2d box(center);
    box.Extend(PointAt(startAngle));
    box.Extend(PointAt(endAngle));
    // The extreme points lie at the quadrant angles the arc passes: start from the first
    // one after the start angle and take one per quarter turn of the remaining sweep.
    const double s = IntoFirstTurn(startAngle);
    double q = s + kHalfPi;
    if (q >= 6.283185263468196)
        q = kTwoPi;
    else if (q >= 4.71238898038469)
        q = kPi * 1.5;
    else if (q >= 3.141592653589793)
        q = kPi;
    else
        q = kHalfPi;
    double r = Sweep() - (q - s);
    // A sweep is at most one turn, so four quarter steps always suffice.
    for (int i = 0; i < 4 && r > 0.0; ++i) {
        box.Extend(PointAt(q));
        q += kHalfPi;
        r -= kHalfPi;
    }
    return box;
}

int Arc2d::IntersectLine(const Line2d& line, Point2d out[2]) const {
    const Point2d& v = line.direction;
    const Point2d n = v.Perpendicular();
    const double h = n.Dot(center.Subtract(line.origin));
    if (AbsValue(h) > radius) return 0;
    const Point2d f = center.Subtract(n.Multiply(h));
    if (AbsValue(AbsValue(h) - radius) < 1e-5) {
        if (!ContainsPointAngle(f)) return 0;
        out[0] = f;
        out[1] = f;
        return 2;
    }
    const double w = std::sqrt(radius * radius - h * h);
    const Point2d candidates[2] = {f.Subtract(v.Multiply(w)), f.Add(v.Multiply(w))};
    int written = 0;
    for (const Point2d& p : candidates) {
        if (ContainsPointAngle(p)) out[written++] = p;
    }
    return written;
}

int Arc2d::IntersectSegment(const Segment2d& segment, Point2d out[2]) const {
    const Point2d& a = segment.start;
    const Point2d& b = segment.end;
    // A segment of no length has no direction: the line through it would be taken as
    // passing through the centre and report the centre as a crossing.
    if (a.IsEqual(b)) return 0;
    const Line2d line = Line2d::Through(a, b);
    Point2d points[2];
    int found = IntersectLine(line, points);
    if (found == 2 && points[0].IsEqual(points[1])) found = 1;
    const double len = line.direction.Dot(b.Subtract(a));
    int written = 0;
    for (int i = 0; i < found; ++i) {
        const double t = line.direction.Dot(points[i].Subtract(a));
        if (t >= 0.0 && t <= len) out[written++] = points[i];
    }
    return written;
}

bool Arc2d::FromBulge(const Point2d& p, const Point2d& q, double bulge, Arc2d& out) {
    if (p.IsEqual(q) || bulge == 0.0) return false;
    Point2d a = p, b = q;
    if (bulge < 0.0) {
        a = q;
        b = p;
        bulge = -bulge;
    }
    const Point2d h = b.Subtract(a).Multiply(0.5);
    const Point2d m = h.Subtract(h.Perpendicular().Multiply(bulge)); // a to the arc's midpoint
    const Point2d k = m.Multiply(0.5);
    const Point2d c = k.Add(k.Perpendicular().Divide(bulge)); // a to the centre
    const double radius = c.Length();
    if (std::isnan(radius)) return false;
    out.center = a.Add(c);
    out.radius = radius;
    out.startAngle = a.Subtract(out.center).Angle();
    out.endAngle = b.Subtract(out.center).Angle();
    return true;
}

} // namespace sys

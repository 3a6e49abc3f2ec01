/*
 * Circles are treated as full and given by centre and radius, so crossings come out whether or not
 * the arc reaches them, and a band of 1 mm decides between no, one and two points. The two
 * intersect routines fill points and a count, which PickIntersection can reduce to a single point
 * on a line. ArcBulgeBetween then turns two points on a circle into a bulge and rewrites the arc
 * it was given.
 */
#include "plugins/korvath/beam/circle_routines.h"

#include <algorithm>
#include <cmath>

namespace korvath {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Angles already in 0 to a full turn, both ends included, pass unchanged; a quarter turn below
// zero becomes three quarters of a turn.
double IntoOneTurn(double angle)
{
    if (angle < 0.0 || angle > kTwoPi) angle -= kTwoPi * std::floor(angle / kTwoPi);
    return angle;
}

} // namespace

void CircleLineIntersect(const sys::Arc2d& arc, const sys::Line2d& line, sys::Point2d points[2], int& count)
{
    const sys::Point2d c = arc.Center();
    const double radius = arc.Radius();
    const sys::Point2d& u = line.direction;
    const sys::Point2d n = u.Perpendicular();
    // Signed distance of the centre from the line along n; the sign is needed later to step from
    // the centre back to the foot of the perpendicular.
    const double x = c.Subtract(line.origin).Dot(n);
    const double ax = std::abs(x);
    if (radius < ax - 1.0) {
        count = 0;
    } else if (ax < 1.0) {
        count = 2;
        points[0] = c.Add(u.Multiply(radius));
        points[1] = c.Subtract(u.Multiply(radius));
    } else if (std::abs(radius - ax) < 1.0) {
        count = 1;
        points[0] = c.Subtract(n.Multiply(x));
    } else {
        // Between "1 short of the distance" and the tangent band the root would be of a
        // negative number: that case is a tangent.
        const double h = std::sqrt(std::max(0.0, radius * radius - x * x));
        const sys::Point2d f = c.Subtract(n.Multiply(x));
        count = 2;
        points[0] = f.Subtract(u.Multiply(h));
        points[1] = f.Add(u.Multiply(h));
    }
}

void CircleCircleIntersect(const sys::Arc2d& a, const sys::Arc2d& b, sys::Point2d points[2], int& count)
{
    const sys::Point2d c1 = a.Center();
    const sys::Point2d c2 = b.Center();
    const double r1 = a.Radius();
    const double r2 = b.Radius();
    const sys::Point2d between = c2.Subtract(c1);
    const double d = between.Length();
    if (d > r1 + r2 + 1.0) {
        count = 0;
        return;
    }
    if (std::abs(d - r1 - r2) < 1.0) {
        count = 1;
        points[0] = c1.Add(between.Normalized().Multiply(r1));
        return;
    }
    // One circle inside the other (or both about one centre): they do not cross, and the
    // cosine below would lie outside -1..1.
    if (d == 0.0 || d < std::abs(r1 - r2)) {
        // The separate test for zero distance matters for equal radii, where d < 0 would be false
        // and the cosine would divide by zero.
        count = 0;
        return;
    }
    const double phi = between.Angle();
    // Law of cosines at c1: radii of 500 with centres 600 apart give 0.6, so the points lie 300
    // along the centre line and 400 to either side.
    const double cosine = (r1 * r1 - r2 * r2 + d * d) / (2.0 * r1 * d);
    const double alpha = std::acos(std::clamp(cosine, -1.0, 1.0));
    count = 2;
    points[0] = c1.Add(sys::Point2d(std::cos(phi + alpha), std::sin(phi + alpha)).Multiply(r1));
    points[1] = c1.Add(sys::Point2d(std::cos(phi - alpha), std::sin(phi - alpha)).Multiply(r1));
}

sys::Point2d PickIntersection(const sys::Line2d& line, const sys::Point2d& near, const sys::Point2d points[2],
                              int count)
{
    if (count <= 0) return near;
    if (count == 1) return points[0];
    const double b = points[0].Subtract(line.origin).Dot(line.direction);
    const double c = points[1].Subtract(line.origin).Dot(line.direction);
    if (b < 0.0 && c > 0.0) return points[1];
    if (b > 0.0 && c > 0.0) {
        const double d0 = points[0].Subtract(near).Length();
        const double d1 = points[1].Subtract(near).Length();
        return d0 > d1 ? points[1] : points[0];
    }
    // Reached when the second point is not ahead of the line's origin, or the first lies exactly
    // on it.
    return points[0];
}

double ArcBulgeBetween(const sys::Point2d& from, const sys::Point2d& to, sys::Arc2d& arc)
{
    const sys::Point2d s = arc.StartPoint();
    const sys::Point2d e = arc.EndPoint();
    // The sign tells whether the piece runs with or against the arc's own chord, so both ends are
    // read before the angles are overwritten below.
    const double a = to.Subtract(from).Normalized().Dot(e.Subtract(s));
    const sys::Point2d c = arc.Center();
    const double fromAngle = IntoOneTurn(from.Subtract(c).Angle());
    const double toAngle = IntoOneTurn(to.Subtract(c).Angle());
    arc.startAngle = a < 0.0 ? toAngle : fromAngle;
    arc.endAngle = a < 0.0 ? fromAngle : toAngle;
    // A bulge is the tangent of a quarter of the sweep: a quarter turn gives about 0.414. A piece
    // running against the chord has its angles swapped above and its bulge negated here.
    const double bulge = std::tan(arc.Sweep() / 4.0);
    return a < 0.0 ? -bulge : bulge;
}

} // namespace korvath

#include "plugins/korvath/beam/arc_through_points.h"

#include <cmath>

#include "tolvek/sys/geometry/line2d.h"

namespace korvath {

namespace {

constexpr double kParallelCos = 0.99997;

double AngleOf(const sys::Point2d& centre, const sys::Point2d& p) { return std::atan2(p.y - centre.y, p.x - centre.x); }

} // namespace

bool ArcThroughPoints(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c, sys::Arc2d* out)
{
    const sys::Point2d ac = c.Subtract(a);
    const sys::Point2d cb = b.Subtract(c);
    if (std::abs(ac.Normalized().Dot(cb.Normalized())) > kParallelCos) return false;
    // The centre: where the perpendicular bisectors of a-c and c-b meet.
    const sys::Line2d first(a.Add(ac.Multiply(0.5)), ac.Perpendicular());
    const sys::Line2d second(c.Add(cb.Multiply(0.5)), cb.Perpendicular());
    sys::Point2d centre;
    if (!first.Intersect(second, centre)) return false;
    const double radius = a.Subtract(centre).Length();
    if (!std::isfinite(radius) || radius == 0.0) return false;

    sys::Arc2d arc(centre, radius, AngleOf(centre, a), AngleOf(centre, b));
    sys::Point2d middle;
    ArcMiddlePoint(arc, &middle);
    // c lies on the arc when it is on the same side of the chord as the arc's middle.
    const sys::Point2d chord = b.Subtract(a);
    if ((chord.Cross(middle.Subtract(a)) > 0.0) != (chord.Cross(c.Subtract(a)) > 0.0))
        arc = sys::Arc2d(centre, radius, AngleOf(centre, b), AngleOf(centre, a));
    *out = arc;
    return true;
}

void ArcMiddlePoint(const sys::Arc2d& arc, sys::Point2d* out) { *out = arc.PointAt(arc.StartAngle() + arc.Sweep() * 0.5); }

} // namespace korvath

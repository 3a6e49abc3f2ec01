#include "tolvek/sys/geometry/segment_crossing.h"

#include <cmath>

#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace sys {

namespace {

// Distance from the line below which a point counts as lying on it: a crossing point that
// a caller made its new start must not be found again through rounding.
constexpr double kOnLine = 1e-6;
// Arc crossings this close to the arc's ends are its ends.
constexpr double kAtArcEnd = 1e-4;

// +1 left of the segment's line, -1 right, 0 on it.
int SideOf(const DirectedSegment2d& segment, const Point2d& p)
{
    const double s = segment.direction.Cross(p.Subtract(segment.start));
    if (s > kOnLine) return 1;
    if (s < -kOnLine) return -1;
    return 0;
}

// Position along the segment's line, from its start.
double Along(const DirectedSegment2d& segment, const Point2d& p)
{
    return segment.direction.Dot(p.Subtract(segment.start));
}

// An angle in [0, 2*pi).
double Turn(double angle)
{
    const double t = std::fmod(angle, kTwoPi);
    return t < 0.0 ? t + kTwoPi : t;
}

int StraightCrossing(const DirectedSegment2d& segment, const Point2d& from, const Point2d& to, Point2d* out)
{
    const int fromSide = SideOf(segment, from);
    const int toSide = SideOf(segment, to);
    if (fromSide == 0 || toSide == 0 || fromSide == toSide) return 0;
    const double sFrom = segment.direction.Cross(from.Subtract(segment.start));
    const double sTo = segment.direction.Cross(to.Subtract(segment.start));
    const Point2d crossing = from.Add(to.Subtract(from).Multiply(sFrom / (sFrom - sTo)));
    const double t = Along(segment, crossing);
    const double length = Along(segment, segment.end);
    if (!(t >= kSegmentCrossingEndClearance && t <= length - kSegmentCrossingEndClearance)) return 0;
    *out = crossing;
    return fromSide;
}

int ArcCrossing(const DirectedSegment2d& segment, const BulgeVertex2d& from, const Point2d& to, Point2d* out)
{
    Arc2d arc;
    if (!Arc2d::FromBulge(from.point, to, from.bulge, arc)) return 0;
    const Point2d& centre = arc.center;
    const double radius = arc.radius;
    // The walk runs from `from` counter-clockwise for a positive bulge, clockwise otherwise.
    const double turn = from.bulge > 0.0 ? 1.0 : -1.0;
    const double sweep = 4.0 * std::atan(std::fabs(from.bulge));
    const double startAngle = from.point.Subtract(centre).Angle();
    auto walked = [&](const Point2d& p) { return Turn(turn * (p.Subtract(centre).Angle() - startAngle)); };

    const Point2d normal = segment.direction.Perpendicular();
    const double h = normal.Dot(centre.Subtract(segment.start));
    const double w2 = radius * radius - h * h;
    if (!(w2 > 0.0)) return 0;
    const double w = std::sqrt(w2);
    // Two points this close are one where the arc only touches the line.
    if (w < kOnLine) return 0;
    const Point2d foot = centre.Subtract(normal.Multiply(h));
    const Point2d candidates[2] = {foot.Subtract(segment.direction.Multiply(w)),
                                   foot.Add(segment.direction.Multiply(w))};
    const double length = Along(segment, segment.end);

    bool found = false;
    Point2d best;
    double bestAlong = 0.0;
    for (const Point2d& p : candidates) {
        if (p.Subtract(from.point).Length() < kAtArcEnd || p.Subtract(to).Length() < kAtArcEnd) continue;
        if (!(walked(p) < sweep)) continue;
        const double t = Along(segment, p);
        if (!(t >= 0.0 && t <= length)) continue;
        if (!found || t < bestAlong) {
            best = p;
            bestAlong = t;
            found = true;
        }
    }
    if (!found) return 0;

    int side = SideOf(segment, from.point);
    if (side == 0) {
        const double middle = startAngle + turn * walked(best) / 2.0;
        side = SideOf(segment, centre.Add(Point2d(std::cos(middle), std::sin(middle)).Multiply(radius)));
    }
    *out = best;
    return side > 0 ? 1 : -1;
}

} // namespace

int SegmentCrossing(const DirectedSegment2d& segment, const BulgeVertex2d& from, const Point2d& to, Point2d* out)
{
    // A segment without length or direction has no line to cross.
    if (!(Along(segment, segment.end) > 0.0)) return 0;
    if (from.bulge == 0.0) return StraightCrossing(segment, from.point, to, out);
    if (!std::isfinite(from.bulge)) return 0;
    return ArcCrossing(segment, from, to, out);
}

} // namespace sys

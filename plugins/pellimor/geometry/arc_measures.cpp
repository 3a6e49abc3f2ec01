/*
 * Converts between the bulge form of an arc and its circle, and answers geometric questions about
 * the arc. Functions that get a bulge but no centre rebuild centre and radius with
 * ArcCentreFromBulge, then work with direction angles about that centre. An end angle below its
 * start angle is raised by a full turn, so that the sweep is measured counter-clockwise. Nothing
 * is kept between calls.
 */
#include "plugins/pellimor/geometry/arc_measures.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/geometry/section_polygon_queries.h"

namespace pellimor {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2 * kPi;

// The pieces every bulge formula starts from: half the chord, the swept angle, the chord's
// unit direction and its left normal.
struct Chord {
    double h;
    double theta;
    sys::Point2d u;
    sys::Point2d n;
};

// The sign of the bulge is dropped here, so callers have to pick the side of the chord themselves.
// A bulge of 1 gives a theta of pi, 0.4142 gives pi/2.
Chord ChordOf(double bulge, const sys::Point2d& s, const sys::Point2d& e) {
    Chord c;
    c.h = s.Subtract(e).Length() / 2;
    c.theta = 4 * std::fabs(std::atan(bulge));
    c.u = e.Subtract(s).Normalized();
    c.n = c.u.Perpendicular();
    return c;
}

// The lowest and highest cosine over the angles from a to b (b not below a).
void CosineRange(double a, double b, double& lo, double& hi) {
    // The cosine turns only at multiples of pi. With none between a and b the ends hold both
    // extremes; with one, its cosine of 1 or -1 joins them; with two or more, the full range is
    // reached. From pi/2 to 3*pi/2 the multiple pi is crossed, so the range is -1 to about 0.
    const double ka = std::floor(a / kPi);
    const double kb = std::floor(b / kPi);
    lo = std::min(std::cos(a), std::cos(b));
    hi = std::max(std::cos(a), std::cos(b));
    if (ka == kb) return;
    if (kb - ka == 1) {
        const double crossed = std::cos(kPi * kb);
        lo = std::min(lo, crossed);
        hi = std::max(hi, crossed);
        return;
    }
    lo = -1;
    hi = 1;
}

} // namespace

// For a chord of length 10 and a bulge of 0.4142, h is 5 and theta pi/2: the radius is 5 /
// sin(pi/4) = 7.07 and the centre lies 5 to the left of the chord's middle.
void ArcCentreFromBulge(double bulge, const sys::Point2d& start, const sys::Point2d& end,
                        sys::Point2d& centre, double& radius) {
    const Chord c = ChordOf(bulge, start, end);
    const sys::Point2d mid = start.Add(c.u.Multiply(c.h));
    if (c.theta < kPi) {
        radius = std::fabs(c.h / std::sin(c.theta / 2));
        const double k = std::cos(c.theta / 2) * radius;
        centre = bulge > 0 ? mid.Add(c.n.Multiply(k)) : mid.Subtract(c.n.Multiply(k));
    } else {
        // Past a half circle the centre crosses to the other side of the chord, so the remaining
        // angle is used and the signs swap. At exactly a half circle k is about 0 and the side
        // makes no difference.
        const double rest = (kTwoPi - c.theta) / 2;
        radius = std::fabs(c.h / std::sin(rest));
        const double k = std::cos(rest) * radius;
        centre = bulge > 0 ? mid.Subtract(c.n.Multiply(k)) : mid.Add(c.n.Multiply(k));
    }
}

void ArcCentreAndAngles(double bulge, const sys::Point2d& start, const sys::Point2d& end, double& radius,
                        sys::Point2d& centre, double& startAngle, double& endAngle) {
    ArcCentreFromBulge(bulge, start, end, centre, radius);
    startAngle = start.Subtract(centre).Angle();
    endAngle = end.Subtract(centre).Angle();
    // The sign of the bulge plays no part: for a clockwise arc the difference of the angles is the
    // counter-clockwise way from start to end, not the arc's own sweep.
    if (endAngle < startAngle) endAngle += kTwoPi;
}

void ArcMidPoint(double bulge, const sys::Point2d& start, const sys::Point2d& end, sys::Point2d& out) {
    const Chord c = ChordOf(bulge, start, end);
    sys::Point2d centre;
    double r = 0;
    ArcCentreFromBulge(bulge, start, end, centre, r);
    // The height of the arc over its chord, more than r past a half circle. A counter-clockwise
    // arc lies to the right of its chord: from (0, 0) to (10, 0) with bulge 1 the result is (5,
    // -5).
    const double sagitta =
        c.theta < kPi ? r - r * std::cos(c.theta / 2) : r + r * std::cos((kTwoPi - c.theta) / 2);
    const sys::Point2d mid = start.Add(c.u.Multiply(c.h));
    out = bulge > 0 ? mid.Subtract(c.n.Multiply(sagitta)) : mid.Add(c.n.Multiply(sagitta));
}

double ArcBulge(const sys::Point2d& start, const sys::Point2d& middle, const sys::Point2d& end,
                const sys::Point2d& centre) {
    double a = start.Subtract(centre).Angle();
    double b = end.Subtract(centre).Angle();
    // The middle point only decides the direction of the turn; the size of the sweep comes from
    // the end points' angles.
    const std::vector<sys::PolyVertex> turn{sys::PolyVertex(start), sys::PolyVertex(middle),
                                            sys::PolyVertex(end)};
    if (IsCounterClockwise(turn)) {
        if (b < a) b += kTwoPi;
        return std::tan((b - a) / 4);
    }
    if (a < b) a += kTwoPi;
    return -std::tan((a - b) / 4);
}

double BulgeFromCentre(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& centre,
                       double radius) {
    const double h = p.Subtract(q).Length() / 2;
    // A chord longer than the diameter (rounding, or a point off the circle) is taken as the
    // diameter instead of giving no number.
    const double theta = std::fabs(h - radius) < 0.001 ? kPi : 2 * std::asin(std::min(1.0, h / radius));
    const double a = p.Subtract(centre).Angle();
    double b = q.Subtract(centre).Angle();
    if (b < a) b += kTwoPi;
    // The chord alone gives the smaller of the two arcs, so the angles decide which one is meant:
    // a quarter circle gives 0.4142, three quarters give tan(3*pi/8) = 2.414.
    return b - a <= kPi ? std::tan(theta / 4) : std::tan((kTwoPi - theta) / 4);
}

bool CircleThrough3Points(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c,
                          sys::Point2d& centre, double& radius) {
    const sys::Line2d first(sys::Point2d::MidPoint(a, c), c.Subtract(a).Normalized().Perpendicular());
    const sys::Line2d second(sys::Point2d::MidPoint(c, b), c.Subtract(b).Normalized().Perpendicular());
    sys::Point2d meeting;
    // Three points on one line have parallel bisectors.
    if (first.Intersect(second, meeting) != 1) return false;
    centre = meeting;
    radius = a.Subtract(meeting).Length();
    return true;
}

int ArcLineIntersections(double bulge, const sys::Point2d& start, const sys::Point2d& end,
                         const sys::Line2d& line, sys::Point2d out[2]) {
    sys::Point2d centre;
    double radius = 0;
    ArcCentreFromBulge(bulge, start, end, centre, radius);
    sys::Point2d points[2];
    const int found = line.IntersectCircle(centre, radius, points);
    int written = 0;
    for (int i = 0; i < found; ++i) {
        if (PointWithinArcSweep(bulge, start, end, centre, points[i])) out[written++] = points[i];
    }
    return written;
}

bool PointWithinArcSweep(double bulge, const sys::Point2d& start, const sys::Point2d& end,
                         const sys::Point2d& centre, const sys::Point2d& point) {
    // Swapping the ends of a clockwise arc lets both directions be tested as a counter-clockwise
    // range.
    const sys::Point2d from = bulge > 0 ? start.Subtract(centre) : end.Subtract(centre);
    const sys::Point2d to = bulge > 0 ? end.Subtract(centre) : start.Subtract(centre);
    const double t = point.Subtract(centre).Normalized().Angle();
    const double a = from.Angle();
    double z = to.Angle();
    if (z < a) z += kTwoPi;
    // The range can reach past a full turn: with a at 350 and z at 370 degrees, a t of 5 fits only
    // after the shift by -2*pi.
    for (const double shift : {0.0, -kTwoPi, kTwoPi}) {
        if (t - (a + shift) > -0.001 && (z + shift) - t > -0.001) return true;
    }
    return false;
}

// Equal directions give 0, not a full turn.
double ArcSweepLength(const sys::Point2d& c, const sys::Point2d& a, const sys::Point2d& b, double factor) {
    const double alpha = a.Subtract(c).Angle();
    double beta = b.Subtract(c).Angle();
    if (beta < alpha) beta += kTwoPi;
    return std::fabs((beta - alpha) * factor);
}

bool IsClockwiseTurn(const sys::Point2d& a, const sys::Point2d& b) {
    const double alpha = a.Angle();
    const double beta = b.Angle();
    // The second range covers a pair on both sides of the wrap: a at 350 and b at 10 degrees give
    // 190 < 350 < 370. The comparisons are strict, so equal directions give false.
    return (beta - kPi < alpha && alpha < beta) || (beta + kPi < alpha && alpha < beta + kTwoPi);
}

void ArcToPoints(const sys::PolyVertex& v, const sys::Point2d& e, std::vector<sys::Point2d>& out) {
    sys::Point2d centre;
    double radius = 0;
    ArcCentreFromBulge(v.bulge, v.point, e, centre, radius);
    // In 4-byte floats, as the count has always been taken: a half circle gives exactly 8.
    const float angle = 4.0f * std::atan(v.bulge);
    const float step = static_cast<float>(kPi / 8);
    const float steps = angle / step;
    // The cast cuts off the fraction: 100 degrees are 4.44 steps and give 4 points, at 0, 22.5, 45
    // and 67.5 degrees from v. Less than one step, a bulge below about 0.098, counts as straight.
    // The sign of n carries the direction.
    const int n = std::isfinite(steps) ? static_cast<int>(std::clamp(steps, -64.0f, 64.0f)) : 0;
    const int count = std::abs(n);
    if (count == 0) {
        out.push_back(v.point);
        out.push_back(e);
        return;
    }
    const double a0 = v.point.Subtract(centre).Angle();
    const double sigma = n > 0 ? kPi / 8 : -kPi / 8;
    for (int i = 0; i < count; ++i)
        out.push_back(
            centre.Add(sys::Point2d(std::cos(a0 + sigma * i), std::sin(a0 + sigma * i)).Multiply(radius)));
}

void ArcBounds(const sys::PolyVertex& v, const sys::Point2d& e, float& minX, float& minY, float& maxX,
               float& maxY) {
    const double bulge = v.bulge;
    // A clockwise arc covers the same points as the counter-clockwise one from e to v, and
    // CosineRange needs rising angles.
    const sys::Point2d start = bulge < 0 ? e : v.point;
    const sys::Point2d end = bulge < 0 ? v.point : e;
    sys::Point2d c;
    double r = 0;
    ArcCentreFromBulge(std::fabs(bulge), start, end, c, r);
    const double alpha = start.Subtract(c).Normalized().Angle();
    double beta = end.Subtract(c).Normalized().Angle();
    if (beta < alpha) beta += kTwoPi;
    double loX = 0, hiX = 0, loY = 0, hiY = 0;
    CosineRange(alpha, beta, loX, hiX);
    // The sine of an angle is the cosine of that angle less pi/2. For the half circle from (1, 0)
    // to (-1, 0) with bulge 1 this gives y from 0 to 1.
    CosineRange(alpha - kPi / 2, beta - kPi / 2, loY, hiY);
    minX = static_cast<float>(c.x + r * loX);
    maxX = static_cast<float>(c.x + r * hiX);
    minY = static_cast<float>(c.y + r * loY);
    maxY = static_cast<float>(c.y + r * hiY);
}

} // namespace pellimor

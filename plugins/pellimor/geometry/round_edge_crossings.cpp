/*
 * Finds where straight edges meet arcs and circles. The round edge is first reduced to a centre
 * and radius, the full circle is intersected, and the candidates are then filtered by whether they
 * lie on the arc and, in some cases, on the straight edge. Callers get a count and fill only that
 * many points, except that two round edges on one circle give -1.
 */
#include "plugins/pellimor/geometry/round_edge_crossings.h"

#include <cmath>

#include "plugins/pellimor/geometry/arc_measures.h"
#include "tolvek/sys/geometry/line2d.h"

namespace pellimor {

namespace {

// Up to two candidates where the direction line through p along d meets the circle, in the
// order along d.
int LineCircleCandidates(const sys::Point2d& p, const sys::Point2d& d, const sys::Point2d& c, double r,
                         sys::Point2d candidates[2]) {
    // Puts y = k * x + intercept into the circle's equation and solves the quadratic in x. For p
    // (0,0), d (1,0), centre (5,0) and radius 3, disc is 36 and the roots are 2 and 8. A
    // near-vertical line has no usable slope and is handled below.
    if (std::fabs(d.x) > 0.001) {
        const double k = d.y / d.x;
        const double intercept = p.y - k * p.x;
        const double a = 1 + k * k;
        const double b = -2 * c.x + 2 * k * (intercept - c.y);
        const double q = c.x * c.x + (intercept - c.y) * (intercept - c.y) - r * r;
        const double disc = b * b - 4 * a * q;
        if (disc < -0.001) return 0;
        // Rounding can push a touching line's disc slightly below zero, so this test comes before
        // the square root and yields a single point.
        if (std::fabs(disc) < 0.001) {
            const double x = -b / (2 * a);
            candidates[0] = sys::Point2d(x, k * x + intercept);
            return 1;
        }
        const double s = std::sqrt(disc);
        double x1 = (-b - s) / (2 * a);
        double x2 = (-b + s) / (2 * a);
        // The roots come in rising x, which is against d when d points left.
        if (d.x <= 0) std::swap(x1, x2);
        candidates[0] = sys::Point2d(x1, k * x1 + intercept);
        candidates[1] = sys::Point2d(x2, k * x2 + intercept);
        return 2;
    }
    // The square of half the chord that the vertical line cuts from the circle.
    const double f = r * r - (p.x - c.x) * (p.x - c.x);
    if (f < -0.001) return 0;
    if (std::fabs(f) < 0.001) {
        candidates[0] = sys::Point2d(p.x, c.y);
        return 1;
    }
    const double h = std::sqrt(f);
    candidates[0] = sys::Point2d(p.x, c.y - h);
    candidates[1] = sys::Point2d(p.x, c.y + h);
    if (d.y <= 0) std::swap(candidates[0], candidates[1]);
    return 2;
}

} // namespace

void RoundEdgeCircle(const Line& edge, sys::Point2d& centre, double& radius) {
    // A circle edge keeps its centre as the start point and its radius in the bulge field, so its
    // bulge must not be read as an arc's.
    if (edge.TypeCode() == Line::kCircle) {
        centre = edge.Start();
        radius = edge.GetBulge();
    } else {
        ArcCentreFromBulge(edge.GetBulge(), edge.Start(), edge.End(), centre, radius);
    }
}

int LineRoundEdgeCrossings(const sys::Line2d& line, const Line& round, const Line* bounds, sys::Point2d out[2]) {
    sys::Point2d centre;
    double radius = 0;
    RoundEdgeCircle(round, centre, radius);
    sys::Point2d points[2];
    const int n = line.IntersectCircle(centre, radius, points);
    int taken = 0;
    // The line is unbounded, so an arc needs the containment tests, while a circle's points all
    // pass and `bounds` is not consulted for it.
    for (int i = 0; i < n; ++i) {
        if (round.TypeCode() == Line::kCircle ||
            (round.ContainsPoint(points[i], 1.0) && (bounds == nullptr || bounds->ContainsPoint(points[i], 0.1))))
            out[taken++] = points[i];
    }
    return taken;
}

int RoundEdgeCrossings(const Line& self, const sys::Point2d& centre, double radius, const Line& other,
                       sys::Point2d out[2]) {
    const bool isArc = self.TypeCode() == Line::kArc;
    const sys::Point2d q1 = other.Start();
    const sys::Point2d q2 = other.End();
    int taken = 0;
    switch (other.TypeCode()) {
    case Line::kFangXiangLine: {
        sys::Point2d candidates[2];
        // For this edge type the second point is used as a direction, not as an end point, so q2
        // goes in unchanged.
        const int n = LineCircleCandidates(q1, q2, centre, radius, candidates);
        for (int i = 0; i < n && taken < 2; ++i) {
            if (!isArc || self.ContainsPoint(candidates[i], 1.0)) out[taken++] = candidates[i];
        }
        return taken;
    }
    case Line::kSegment: {
        sys::Point2d points[2];
        const int n = sys::Line2d::Through(q1, q2).IntersectCircle(centre, radius, points);
        for (int i = 0; i < n; ++i) {
            // A circle also takes points beyond the segment's ends; an arc requires the point on
            // itself within 1 and on the segment within 0.001.
            if (!isArc || (self.ContainsPoint(points[i], 1.0) && other.ContainsPoint(points[i], 0.001)))
                out[taken++] = points[i];
        }
        return taken;
    }
    case Line::kArc:
    case Line::kCircle: {
        // No crossing points between round edges; only one circle carrying both is told.
        sys::Point2d otherCentre;
        double otherRadius = 0;
        RoundEdgeCircle(other, otherCentre, otherRadius);
        const bool sameCircle = std::fabs(centre.x - otherCentre.x) < 1 &&
                                std::fabs(centre.y - otherCentre.y) < 1 &&
                                std::fabs(radius - otherRadius) < 1;
        // The result -1 is a marker, not a count, and `out` is left unwritten in both outcomes, so
        // callers must test it before looping.
        return sameCircle ? -1 : 0;
    }
    default:
        out[0] = out[1] = sys::Point2d();
        return 0;
    }
}

} // namespace pellimor

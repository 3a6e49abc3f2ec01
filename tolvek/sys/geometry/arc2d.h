// sys::Arc2d: a counter-clockwise circular arc, with its sweep, box, intersections and the
// arc of a bulged polyline edge.
#pragma once

#include <cmath>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace sys {

// The arc runs counter-clockwise from startAngle to endAngle (radians). Arcs built with
// the full constructor hold angles in [0, 2*pi]; arcs from FromBulge hold raw atan2 angles
// in [-pi, pi]. Every routine works with either range.
struct Arc2d {
    Point2d center;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;

    // Centre (0, 0); the caller sets the radius and the angles before use.
    constexpr Arc2d() = default;
    // Both angles are brought into [0, 2*pi] with NormalizeAngle.
    Arc2d(const Point2d& c, double r, double start, double end);

    Point2d Center() const { return center; }
    double Radius() const { return radius; }
    double StartAngle() const { return startAngle; }
    double EndAngle() const { return endAngle; }

    // ---- plug-ins' build only ----
    void SetRadius(double r);
    // Angles below 0 or above 2*pi are brought into [0, 2*pi); 2*pi itself is kept.
    void SetStartAngle(double angle);
    void SetEndAngle(double angle);
    Point2d StartPoint() const;
    Point2d EndPoint() const;
    // The counter-clockwise sweep from start to end times the radius.
    double Length() const;

    Point2d PointAt(double t) const { return center.Add(Point2d(std::cos(t), std::sin(t)).Multiply(radius)); }

    // The counter-clockwise sweep from startAngle to endAngle: 0 when they are equal,
    // 2*pi for the normalised full circle 0 to 2*pi.
    double Sweep() const;
    // Whether angle t lies in the arc: the start angle does, the end angle does not, and
    // an arc of zero sweep holds no angle.
    bool ContainsAngle(double t) const;
    // ContainsAngle of the direction from the centre to p.
    bool ContainsPointAngle(const Point2d& p) const;

    // The box of the arc together with its centre.
    Bound2d BoundingBox() const;

    // The points where the line meets the arc; the line's direction must be a unit
    // vector. Writes up to 2 points to out and returns how many. A tangent (within 1e-5)
    // writes the touching point into both slots and returns 2.
    int IntersectLine(const Line2d& line, Point2d out[2]) const;
    // The points where the segment meets the arc: up to 2 points written to out, the
    // count returned; a tangent point counts once.
    int IntersectSegment(const Segment2d& segment, Point2d out[2]) const;

    // The arc of a bulged edge from p to q (bulge = tan of a quarter of the included
    // angle, negative for a clockwise edge). The arc always runs counter-clockwise, so a
    // negative bulge gives the arc from q to p. False for equal points or a zero bulge.
    static bool FromBulge(const Point2d& p, const Point2d& q, double bulge, Arc2d& out);

    // ---- plug-ins' build only ----
    // The points where two arcs meet: 0 when their boxes are apart, the centres coincide
    // (within 1e-6) or the circles do not meet; else the circles' crossings (a touching
    // point once) that lie in the angular range of both arcs, written to out in order.
    static int IntersectArc(const Arc2d& a, const Arc2d& b, Point2d out[2]);
};

} // namespace sys

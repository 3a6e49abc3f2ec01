/*
 * Measures points and straight segments against each other, from bare coordinates or from the two
 * ends of a Line, without any kept state. The slacks are absolute lengths, not shares of the
 * segment, so short segments are judged more loosely than long ones. Functions that return a
 * point, parameter or distance through a reference write it after their last test, so a false
 * result leaves the caller's value as it was.
 */
#include "plugins/pellimor/geometry/segment_measures.h"

#include <algorithm>
#include <cmath>

namespace pellimor {

float Cross2d(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c) {
    return static_cast<float>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

double Distance2d(double ax, double ay, double bx, double by) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

// The margin lets a horizontal or vertical segment, whose own box has no thickness, still hold
// points; exactly 1 outside is already out.
bool InSegmentBox(double ax, double ay, double bx, double by, double px, double py) {
    return px > std::min(ax, bx) - 1 && px < std::max(ax, bx) + 1 && py > std::min(ay, by) - 1 &&
           py < std::max(ay, by) + 1;
}

bool PointOnSegment(double ax, double ay, double bx, double by, double px, double py) {
    const double length = Distance2d(ax, ay, bx, by);
    if (length == 0 || !InSegmentBox(ax, ay, bx, by, px, py)) return false;
    // The cross product over the length is the distance to the line: for (0,0)-(100,0) and p
    // (50,0.8) it is 80 / 100 = 0.8, so p is on it. The length was tested above because it divides
    // here.
    return std::fabs(((ay - py) * (ax - bx) - (ax - px) * (ay - by)) / length) <= 1;
}

double DistancePointToSegment(double ax, double ay, double bx, double by, double px, double py, bool ends) {
    const double h = Distance2d(ax, ay, bx, by);
    const double da = Distance2d(px, py, ax, ay);
    const double db = Distance2d(px, py, bx, by);
    if (da + db == h) return 0;
    if (h <= 1e-6) return da;
    // An angle of 90 degrees or more at a puts the foot at or before a: for (0,0)-(10,0) and p
    // (-3,4), 185 >= 100 + 25, giving 5 with ends and 10000 without. The next line does the same
    // for b.
    if (db * db >= h * h + da * da) return ends ? da : 10000;
    if (da * da >= h * h + db * db) return ends ? db : 10000;
    // Heron's formula gives the triangle's area, and twice the area over the base is the height:
    // sides 6, 5, 5 give s = 8, area2 = 144 and a distance of 24 / 6 = 4.
    const double s = (h + da + db) / 2;
    // Rounding can make the product slightly negative for a point next to the line.
    const double area2 = std::max(0.0, s * (s - h) * (s - da) * (s - db));
    return 2 * std::sqrt(area2) / h;
}

bool SegmentsIntersect(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                       const sys::Point2d& p4) {
    // Disjoint boxes end the test early. This also decides collinear segments, whose cross
    // products below are all 0 and would pass even with a gap between them.
    if (std::min(p3.x, p4.x) > std::max(p1.x, p2.x) || std::max(p1.y, p2.y) < std::min(p3.y, p4.y) ||
        std::min(p1.x, p2.x) > std::max(p3.x, p4.x) || std::max(p3.y, p4.y) < std::min(p1.y, p2.y))
        return false;
    const sys::Point2d d34 = p4.Subtract(p3);
    // A positive product means both ends lie on the same side of the other line; 0 means an end on
    // that line, which is let through.
    if (p1.Subtract(p3).Cross(d34) * p2.Subtract(p3).Cross(d34) > 0) return false;
    const sys::Point2d d12 = p2.Subtract(p1);
    if (p3.Subtract(p1).Cross(d12) * p4.Subtract(p1).Cross(d12) > 0) return false;
    return true;
}

bool SegmentIntersectionPoint(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c,
                              const sys::Point2d& d, double tolerance, sys::Point2d& out) {
    const bool abVertical = std::fabs(a.x - b.x) <= tolerance;
    const bool cdVertical = std::fabs(c.x - d.x) <= tolerance;
    sys::Point2d x;
    if (abVertical && cdVertical) return false;
    if (abVertical) {
        const double k2 = (d.y - c.y) / (d.x - c.x);
        x = sys::Point2d(a.x, c.y + k2 * (a.x - c.x));
    } else if (cdVertical) {
        const double k1 = (b.y - a.y) / (b.x - a.x);
        x = sys::Point2d(c.x, a.y + k1 * (c.x - a.x));
    } else {
        const double k1 = (b.y - a.y) / (b.x - a.x);
        const double k2 = (d.y - c.y) / (d.x - c.x);
        // Without this, parallel lines would divide by a slope difference of zero or near it.
        if (std::fabs(k1 - k2) <= 0.0001) return false;
        const double m1 = a.y - k1 * a.x;
        const double m2 = c.y - k2 * c.x;
        const double px = (m2 - m1) / (k1 - k2);
        x = sys::Point2d(px, k1 * px + m1);
    }
    if (!InSegmentBox(a.x, a.y, b.x, b.y, x.x, x.y) || !InSegmentBox(c.x, c.y, d.x, d.y, x.x, x.y))
        return false;
    out = x;
    return true;
}

bool PointOnEdgeParam(const sys::Point2d& p, const Line& edge, float& t) {
    const sys::Point2d start = edge.Start();
    const sys::Point2d end = edge.End();
    const double d1 = p.Subtract(start).Length();
    const double d2 = p.Subtract(end).Length();
    const double length = end.Subtract(start).Length();
    if (std::fabs(length - (d1 + d2)) >= 1 || length < 1) return false;
    // t can pass 1 slightly: on an edge of length 10, a point 0.4 past the end has a distance sum
    // of 10.8 and gives t = 1.04. A point just before the start gives a small positive t, never a
    // negative one.
    t = static_cast<float>(d1 / length);
    return true;
}

bool PerpendicularDistanceToEdge(const sys::Point2d& p, const Line& edge, double& distance) {
    const sys::Point2d start = edge.Start();
    const sys::Point2d end = edge.End();
    const sys::Point2d u = end.Subtract(start).Normalized();
    const sys::Point2d foot = start.Add(u.Multiply(p.Subtract(start).Dot(u)));
    const double length = end.Subtract(start).Length();
    // A foot beyond an end adds twice its overshoot to the sum, so 0.001 here allows 0.0005 past
    // the end.
    if (std::fabs(length - (foot.Subtract(start).Length() + foot.Subtract(end).Length())) > 0.001)
        return false;
    distance = p.Subtract(foot).Length();
    return true;
}

// d is used as given, so the edge has the stated length only for a unit vector: d = (2,0) with
// length 10 makes an edge 20 long.
void SetCenteredSegment(const sys::Point2d& p, const sys::Point2d& d, float length, Line& edge) {
    const sys::Point2d half = d.Multiply(length / 2.0);
    edge.SetStart(p.Subtract(half));
    edge.SetEnd(p.Add(half));
}

} // namespace pellimor

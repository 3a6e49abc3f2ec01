// The geometry operations that only the plug-ins' build of the library carries: midpoints,
// mitre vectors, boxes, line, circle and plane crossings, arc accessors and crossings,
// scaling about a point and vertex comparisons.
#include <cmath>

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/plugin/miter_vector.h"

namespace sys {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kLineTolerance = 1e-6;

double Middle(double a, double b) { return a == b ? a : 0.5 * a + 0.5 * b; }

int Side(double distance) {
    if (distance < -kLineTolerance) return -1;
    return distance > kLineTolerance ? 1 : 0;
}

double NormalisedAngle(double angle) {
    if (angle < 0 || angle > kTwoPi) return angle - kTwoPi * std::floor(angle / kTwoPi);
    return angle;
}

} // namespace

Point2d Point2d::MidPoint(const Point2d& a, const Point2d& b) { return {Middle(a.x, b.x), Middle(a.y, b.y)}; }

Point3d Point3d::Midpoint(const Point3d& a, const Point3d& b) {
    return {Middle(a.x, b.x), Middle(a.y, b.y), Middle(a.z, b.z)};
}

Matrix44 Matrix44::ScalingAbout(double sx, double sy, double sz, const Point3d& p) {
    return Matrix44(sx, 0, 0, p.x - sx * p.x, 0, sy, 0, p.y - sy * p.y, 0, 0, sz, p.z - sz * p.z);
}

bool Bound2d::IntersectsStrictly(const Bound2d& a, const Bound2d& b) {
    if (a.IsEmpty() || b.IsEmpty()) return false;
    return b.max.x > a.min.x && a.max.x > b.min.x && b.max.y > a.min.y && a.max.y > b.min.y;
}

int Line2d::IntersectCircle(const Point2d& centre, double radius, Point2d out[2]) const {
    const Point2d normal = direction.Perpendicular();
    const double s = normal.Dot(origin.Subtract(centre));
    if (AbsValue(s) > radius) return 0;
    if (s == 0) {
        out[0] = centre.Subtract(direction.Multiply(radius));
        out[1] = centre.Add(direction.Multiply(radius));
        return 2;
    }
    const Point2d foot = centre.Add(normal.Multiply(s));
    if (AbsValue(s) == radius) {
        out[0] = foot;
        return 1;
    }
    const double h = std::sqrt(radius * radius - s * s);
    out[0] = foot.Subtract(direction.Multiply(h));
    out[1] = foot.Add(direction.Multiply(h));
    return 2;
}

int Arc2d::IntersectArc(const Arc2d& a, const Arc2d& b, Point2d out[2]) {
    if (!a.BoundingBox().Intersects(b.BoundingBox())) return 0;
    const Point2d between = b.center.Subtract(a.center);
    const double d = between.Length();
    if (d <= 1e-6 || d > a.radius + b.radius || AbsValue(a.radius - b.radius) > d) return 0;
    const Point2d u = between.Divide(d);
    const double f = d * d - b.radius * b.radius + a.radius * a.radius;
    const double along = f / (2 * d);
    const double h2 = (4 * d * d * a.radius * a.radius - f * f) / (4 * d * d);
    if (h2 < -1e-6) return 0;
    const Point2d m = a.center.Add(u.Multiply(along));
    Point2d candidates[2];
    int count = 0;
    const double h = h2 < 0 ? 0 : std::sqrt(h2);
    if (h < 1e-6) {
        candidates[count++] = m;
    } else {
        const Point2d w = u.Perpendicular();
        candidates[count++] = m.Add(w.Multiply(h));
        candidates[count++] = m.Subtract(w.Multiply(h));
    }
    int written = 0;
    for (int i = 0; i < count; ++i) {
        if (a.ContainsPointAngle(candidates[i]) && b.ContainsPointAngle(candidates[i]))
            out[written++] = candidates[i];
    }
    return written;
}

Point2d MiterVector(const Point2d& d1, const Point2d& d2) {
    const Point2d s(d1.x + d2.x, d1.y + d2.y);
    const double k = d1.y * s.x - d1.x * s.y;
    if (std::fabs(k) < 1e-8) return {-d2.y, d2.x};
    return {s.x / k, s.y / k};
}

double Point3d::Component(const double coordinates[3], int index) { return coordinates[index % 3]; }

Bound2d::Bound2d(const Point2d& p1, const Point2d& p2, const Point2d& p3) : min(p1), max(p1) {
    Extend(p2);
    Extend(p3);
}

Bound2d Bound3d::ToBound2d() const {
    Bound2d box;
    box.min = Point2d(min.x, min.y);
    box.max = Point2d(max.x, max.y);
    return box;
}

int Line2d::IntersectSegment(const Segment2d& segment, Point2d* out) const {
    const Point2d normal(-direction.y, direction.x);
    const double a = normal.x * (segment.start.x - origin.x) + normal.y * (segment.start.y - origin.y);
    const double b = normal.x * (segment.end.x - origin.x) + normal.y * (segment.end.y - origin.y);
    if (Side(a) == Side(b)) return 0;
    const double t = a / (a - b);
    if (out != nullptr)
        *out = Point2d(segment.start.x + (segment.end.x - segment.start.x) * t,
                       segment.start.y + (segment.end.y - segment.start.y) * t);
    return 1;
}

Line3d Plane3d::IntersectPlane(const Plane3d& other) const {
    const Point3d direction = normal.Cross(other.normal);
    const double ax = std::fabs(direction.x);
    const double ay = std::fabs(direction.y);
    const double az = std::fabs(direction.z);
    if (ax == 0 && ay == 0 && az == 0) return Line3d();
    // The axis of the largest component; the two plane equations are solved in the other two
    // coordinates, whose determinant is exactly that component.
    const Point3d& n1 = normal;
    const Point3d& n2 = other.normal;
    Point3d point;
    if (az >= ax && az >= ay) {
        point.x = (-d * n2.y + other.d * n1.y) / direction.z;
        point.y = (-n1.x * other.d + n2.x * d) / direction.z;
    } else if (ay >= ax) {
        point.z = (-d * n2.x + other.d * n1.x) / direction.y;
        point.x = (-n1.z * other.d + n2.z * d) / direction.y;
    } else {
        point.y = (-d * n2.z + other.d * n1.z) / direction.x;
        point.z = (-n1.y * other.d + n2.y * d) / direction.x;
    }
    return Line3d(point, direction * (1.0 / direction.Length()));
}

bool Plane3d::IntersectLine(const Point3d& lineOrigin, const Point3d& lineDirection, Point3d* out) const {
    const double along = normal.Dot(lineDirection);
    if (along == 0) return false;
    if (out != nullptr) *out = lineOrigin - lineDirection * ((normal.Dot(lineOrigin) + d) / along);
    return true;
}

void Arc2d::SetRadius(double r) { radius = r; }

void Arc2d::SetStartAngle(double angle) { startAngle = NormalisedAngle(angle); }

void Arc2d::SetEndAngle(double angle) { endAngle = NormalisedAngle(angle); }

Point2d Arc2d::StartPoint() const { return PointAt(startAngle); }

Point2d Arc2d::EndPoint() const { return PointAt(endAngle); }

double Arc2d::Length() const {
    double end = endAngle;
    // Raised by whole turns until it is not below the start, in one step so that far-apart
    // angles cannot keep a loop running.
    if (end < startAngle) end += kTwoPi * std::ceil((startAngle - end) / kTwoPi);
    return (end - startAngle) * radius;
}

bool PolyVertex::Equals(const PolyVertex& other) const {
    return point.x == other.point.x && point.y == other.point.y && bulge == other.bulge;
}

bool PolyVertex::NotEqual(const PolyVertex& other) const { return !Equals(other); }

} // namespace sys

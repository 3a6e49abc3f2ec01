// The tube section and its turning frames.
#include "tolvek/sys/draw/tube_profile.h"

#include <cmath>

#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace sys {

namespace {

// acos of a dot product of unit vectors; rounding may carry it a hair past +-1.
double AngleOfDot(double dot) {
    // Outside [-1, 1] acos returns NaN, which would spread through the rotation into every point
    // and normal.
    if (dot > 1.0) dot = 1.0;
    if (dot < -1.0) dot = -1.0;
    return std::acos(dot);
}

// Works in place on count entries of both arrays. The matrices passed in are rotations about the
// origin, so points and normals can share one vector transform and unit normals stay unit.
void Apply(const Matrix44& m, Point3d* points, Point3d* normals, int count) {
    for (int i = 0; i < count; ++i) {
        points[i] = m.TransformVector3d(points[i]);
        normals[i] = m.TransformVector3d(normals[i]);
    }
}

} // namespace

void BuildTubeProfile(int segments, double radius, std::vector<Point3d>& points,
                      std::vector<Point3d>& normals, std::vector<double>* columns) {
    points.clear();
    normals.clear();
    if (columns != nullptr) columns->clear();
    if (segments < 1) return;
    const double step = kTwoPi / segments;
    for (int i = 0; i < segments; ++i) {
        // With 4 segments and radius r the step is 90 degrees: point 0 lies at 90 degrees, (0, r),
        // point 1 at 180, (-r, 0), and normal 0 halfway between them at 135.
        const double a = kHalfPi + i * step;
        points.emplace_back(radius * std::cos(a), radius * std::sin(a), 0.0);
        const double m = kHalfPi + (i + 0.5) * step;
        normals.emplace_back(std::cos(m), std::sin(m), 0.0);
        if (columns != nullptr) columns->push_back(1.0 - static_cast<double>(i) / segments);
    }
    // Copying the first point closes the ring exactly, with no rounding gap. Its column is 0 and
    // not the first point's 1, so with 4 segments the texture runs 1, 0.75, 0.5, 0.25, 0 without
    // jumping back at the seam.
    points.push_back(points.front());
    normals.push_back(normals.front());
    if (columns != nullptr) columns->push_back(0.0);
}

TubeProfile BuildTubeProfile(int segments, double radius, bool withColumns) {
    TubeProfile profile;
    BuildTubeProfile(segments, radius, profile.points, profile.normals,
                     withColumns ? &profile.columns : nullptr);
    return profile;
}

void TurnFrame3d(Point3d* points, Point3d* normals, int count, const Point3d& a, const Point3d& b) {
    // Equal directions have a zero cross product, which gives no axis to turn about.
    if (a.IsEqual(b)) return;
    Apply(Matrix44::Rotation(a.Cross(b), AngleOfDot(a.Dot(b))), points, normals, count);
}

void TurnFrame2d(Point3d* points, Point3d* normals, int count, const Point2d& a, const Point2d& b) {
    double angle = AngleOfDot(a.Dot(b));
    // acos only yields 0 to pi, so the cross product supplies the side: from (1, 0) to (0, -1) the
    // dot product 0 gives pi/2, and the cross product -1 makes it -pi/2.
    if (a.Cross(b) < 0) angle = -angle;
    Apply(Matrix44::Rotation(Point3d::ZAxis, angle), points, normals, count);
}

} // namespace sys

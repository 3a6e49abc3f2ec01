// The transformation of "Align".
#include "tolvek/sys/document/command/align_matrix.h"

#include <algorithm>
#include <cmath>

namespace sys {

namespace {

// Both ends of the edge are measured as signed distances from the line, and Side sorts each into
// below, on or above it. From these AlignMatrix chooses between a plain shift and a turn about a
// pivot followed by a shift.
int Side(double s) {
    if (std::fabs(s) < kAlignTolerance) return 0;
    return s > 0.0 ? 1 : -1;
}

} // namespace

bool AlignMatrix(const Point2d& l0, const Point2d& l1, const Point2d& q0, const Point2d& q1, Matrix44& out) {
    const Point2d u = l1.Subtract(l0).Normalized();
    const Point2d n = u.Perpendicular();
    const double s0 = n.Dot(q0.Subtract(l0));
    const double s1 = n.Dot(q1.Subtract(l0));
    const int side0 = Side(s0);
    const int side1 = Side(s1);
    if (side0 == 0 && side1 == 0) return false;

    if (side0 == side1 && std::fabs(s0 - s1) < kAlignTolerance) {
        out = Matrix44::Translation(-s0 * n.x, -s0 * n.y, 0.0);
        return true;
    }
    Point2d pivot = std::fabs(s1) > std::fabs(s0) ? q0 : q1;
    // The signs differ here, so the divisor cannot be zero. With s0 = 2 and s1 = -6 the crossing
    // lies 2/8, a quarter of the way from q0 to q1.
    if (side0 != 0 && side1 != 0 && side0 != side1) pivot = q0.Add(q1.Subtract(q0).Multiply(s0 / (s0 - s1)));
    const Point2d edge = q1.Subtract(q0);
    // Rounding can carry the cosine of nearly parallel directions past 1, where acos has no
    // value: it is held to [-1, 1].
    double theta = std::acos(std::clamp(u.Dot(edge.Normalized()), -1.0, 1.0));
    constexpr double kPi = 3.14159265358979323846;
    // Direction along the line does not matter, so the turn never exceeds a quarter circle: 170
    // degrees becomes -10.
    if (theta > kPi / 2.0) theta = -(kPi - theta);
    if (u.Cross(edge) > 0.0) theta = -theta;
    // This is about zero when the pivot is the crossing point.
    const double t = n.Dot(pivot.Subtract(l0));
    Matrix44 m = Matrix44::Translation(-pivot.x, -pivot.y, 0.0);
    m = Matrix44::Multiply(m, Matrix44::Rotation(0.0, 0.0, 1.0, theta));
    m = Matrix44::Multiply(m, Matrix44::Translation(pivot.x, pivot.y, 0.0));
    out = Matrix44::Multiply(m, Matrix44::Translation(-t * n.x, -t * n.y, 0.0));
    return true;
}

} // namespace sys

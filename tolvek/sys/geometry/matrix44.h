// sys::Matrix44: a 4x4 transformation for row vectors (p' = p * M, translation in row 3).
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// x' = x*m[0][0] + y*m[1][0] + z*m[2][0] + m[3][0], and so on for y' and z'. Column 3 is
// (0, 0, 0, 1) for every matrix the library builds; nothing divides by a fourth coordinate.
struct Matrix44 {
    double m[4][4] = {{1.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, 0.0}, {0.0, 0.0, 0.0, 1.0}};

    // The identity.
    constexpr Matrix44() = default;
    // The affine map x' = a*x + b*y + c*z + d, y' = e*x + f*y + g*z + h,
    // z' = i*x + j*y + k*z + l, stored transposed into the row-vector layout.
    Matrix44(double a, double b, double c, double d, double e, double f, double g, double h, double i,
             double j, double k, double l);

    void SetIdentity() { *this = Matrix44(); }

    static Matrix44 Translation(double dx, double dy, double dz);
    static Matrix44 Scaling(double sx, double sy, double sz);
    // Rotation by angle radians about the axis through the origin, counter-clockwise seen
    // from the axis tip towards the origin. The axis is divided by its length; a zero axis
    // stays zero, which gives diag(cos, cos, cos, 1).
    static Matrix44 Rotation(double ax, double ay, double az, double angle);
    static Matrix44 Rotation(const Point3d& axis, double angle) {
        return Rotation(axis.x, axis.y, axis.z, angle);
    }
    // a * b: applying the product applies a first, then b.
    static Matrix44 Multiply(const Matrix44& a, const Matrix44& b);
    // Scaling by (sx, sy, sz) that keeps the point p fixed. Plug-ins' build only.
    static Matrix44 ScalingAbout(double sx, double sy, double sz, const Point3d& p);

    // (x, y, 0) through the matrix, translation included.
    Point2d TransformPoint2d(const Point2d& p) const {
        return {p.x * m[0][0] + p.y * m[1][0] + m[3][0], p.x * m[0][1] + p.y * m[1][1] + m[3][1]};
    }
    Point3d TransformPoint3d(const Point3d& p) const {
        return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
                p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
                p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
    }
    // The upper-left 2x2 part only.
    Point2d TransformVector2d(const Point2d& v) const {
        return {v.x * m[0][0] + v.y * m[1][0], v.x * m[0][1] + v.y * m[1][1]};
    }
    // The upper-left 3x3 part only.
    Point3d TransformVector3d(const Point3d& v) const {
        return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0], v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1],
                v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2]};
    }

    // Replaces the matrix by its inverse and returns true. Returns false when a pivot is
    // exactly 0; the matrix then holds a partly reduced value that must not be used.
    bool Invert();
};

} // namespace sys

// sys::Point3d: a 3D position, displacement, direction or plane normal of doubles (mm).
#pragma once

#include <cmath>

#include "tolvek/sys/geometry/scalar.h"

namespace sys {

struct Point3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Point3d() = default;
    constexpr Point3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

    // The coordinate at index modulo 3 (0 x, 1 y, 2 z) of a coordinate triple; the index is
    // not negative. Defined only in the plug-ins' build of the library.
    static double Component(const double coordinates[3], int index);
    // Per coordinate: a's value when both are exactly equal, else 0.5a + 0.5b. Plug-ins'
    // build only.
    static Point3d Midpoint(const Point3d& a, const Point3d& b);

    // The origin and the unit vectors of the axes, fixed for the whole process.
    static const Point3d Origin;
    static const Point3d XAxis;
    static const Point3d YAxis;
    static const Point3d ZAxis;

    Point3d& Assign(const Point3d& b) {
        if (this != &b) {
            x = b.x;
            y = b.y;
            z = b.z;
        }
        return *this;
    }

    Point3d Add(const Point3d& b) const { return {x + b.x, y + b.y, z + b.z}; }
    Point3d Subtract(const Point3d& b) const { return {x - b.x, y - b.y, z - b.z}; }
    Point3d Negated() const { return {-x, -y, -z}; }
    Point3d Multiply(double s) const { return {x * s, y * s, z * s}; }

    double Dot(const Point3d& b) const { return x * b.x + y * b.y + z * b.z; }
    // Right-handed.
    Point3d Cross(const Point3d& b) const {
        return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x};
    }

    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    double LengthSquared() const { return x * x + y * y + z * z; }

    // Unit vector along this one. The components are first divided by the largest of
    // them, so that very large or very small vectors neither overflow nor underflow in the
    // squares; the zero vector gives the zero vector, never NaN.
    Point3d Normalized() const {
        const double ax = AbsValue(x), ay = AbsValue(y), az = AbsValue(z);
        double m = ax > ay ? ax : ay;
        m = az > m ? az : m;
        if (m == 0.0) return {};
        const Point3d b{x / m, y / m, z / m};
        const double l = b.Length();
        if (l == 0.0) return {};
        return b.Multiply(1.0 / l);
    }

    // Turns this vector in place about the unit `axis` by t radians, right-handed: a
    // positive angle turns counter-clockwise seen from the tip of the axis (Rodrigues).
    void RotateAboutAxis(const Point3d& axis, double t) {
        const double c = std::cos(t), s = std::sin(t);
        const Point3d v = *this;
        *this = v.Multiply(c).Add(axis.Cross(v).Multiply(s)).Add(axis.Multiply(axis.Dot(v) * (1.0 - c)));
    }

    bool IsEqual(const Point3d& b) const { return x == b.x && y == b.y && z == b.z; }
    bool Differs(const Point3d& b) const { return !IsEqual(b); }

    // Axis 0 gives x, 1 gives y, any other value z.
    double Coordinate(int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    // Operator spellings of the named operations above.
    Point3d operator+(const Point3d& b) const { return Add(b); }
    Point3d operator-(const Point3d& b) const { return Subtract(b); }
    Point3d operator-() const { return Negated(); }
    Point3d operator*(double s) const { return Multiply(s); }
    bool operator==(const Point3d& b) const { return IsEqual(b); }
};

inline constexpr Point3d Point3d::Origin{0.0, 0.0, 0.0};
inline constexpr Point3d Point3d::XAxis{1.0, 0.0, 0.0};
inline constexpr Point3d Point3d::YAxis{0.0, 1.0, 0.0};
inline constexpr Point3d Point3d::ZAxis{0.0, 0.0, 1.0};

static_assert(sizeof(Point3d) == 24);

} // namespace sys

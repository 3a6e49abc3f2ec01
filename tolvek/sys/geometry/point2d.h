// sys::Point2d: a 2D position, displacement, direction or normal of doubles (mm).
#pragma once

#include <cmath>

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/scalar.h"

namespace sys {

struct Point2d {
    double x = 0.0;
    double y = 0.0;

    constexpr Point2d() = default;
    constexpr Point2d(double ax, double ay) : x(ax), y(ay) {}

    // Per coordinate: one equal in both points is copied unchanged, else 0.5a + 0.5b.
    // Defined only in the plug-ins' build of the library.
    static Point2d MidPoint(const Point2d& a, const Point2d& b);

    // The origin and the unit vectors of the axes, fixed for the whole process.
    static const Point2d Origin;
    static const Point2d XAxis;
    static const Point2d YAxis;

    Point2d& Assign(const Point2d& b) {
        if (this != &b) {
            x = b.x;
            y = b.y;
        }
        return *this;
    }

    double X() const { return x; }
    double Y() const { return y; }
    // The x (axis 0) or y coordinate, to read or to set.
    double CoordValue(int axis) const { return axis == 0 ? x : y; }
    double& Coord(int axis) { return axis == 0 ? x : y; }

    Point2d Add(const Point2d& b) const { return {x + b.x, y + b.y}; }
    Point2d Subtract(const Point2d& b) const { return {x - b.x, y - b.y}; }
    Point2d Negated() const { return {-x, -y}; }
    Point2d Multiply(double s) const { return {x * s, y * s}; }
    // No check for s == 0: the IEEE infinities or NaN come through.
    Point2d Divide(double s) const { return {x / s, y / s}; }

    double Dot(const Point2d& b) const { return x * b.x + y * b.y; }
    // z of the 3D cross product: positive when b lies counter-clockwise of this vector.
    double Cross(const Point2d& b) const { return x * b.y - y * b.x; }
    // Turned 90 degrees counter-clockwise: the left normal of a direction.
    Point2d Perpendicular() const { return {-y, x}; }

    double Length() const { return std::sqrt(x * x + y * y); }
    double LengthSquared() const { return x * x + y * y; }
    double ManhattanLength() const { return AbsValue(x) + AbsValue(y); }

    // Unit vector along this one; see Point3d::Normalized for the pre-scaling.
    Point2d Normalized() const {
        const double ax = AbsValue(x), ay = AbsValue(y);
        const double m = ax > ay ? ax : ay;
        if (m == 0.0) return {};
        const Point2d b{x / m, y / m};
        const double l = b.Length();
        if (l == 0.0) return {};
        return b.Multiply(1.0 / l);
    }

    // Counter-clockwise by t radians.
    Point2d Rotated(double t) const {
        const double c = std::cos(t), s = std::sin(t);
        return {x * c - y * s, x * s + y * c};
    }

    // atan2(y, x) in [-pi, pi]; (0, 0) gives 0.
    double Angle() const { return std::atan2(y, x); }

    // Sets this point to (cos t, sin t).
    Point2d& FromAngle(double t) {
        x = std::cos(t);
        y = std::sin(t);
        return *this;
    }

    Point3d ToPoint3d() const { return {x, y, 0.0}; }

    bool IsEqual(const Point2d& b) const { return x == b.x && y == b.y; }
    bool Differs(const Point2d& b) const { return !IsEqual(b); }

    // Operator spellings of the named operations above.
    Point2d operator+(const Point2d& b) const { return Add(b); }
    Point2d operator-(const Point2d& b) const { return Subtract(b); }
    Point2d operator-() const { return Negated(); }
    Point2d operator*(double s) const { return Multiply(s); }
    Point2d operator/(double s) const { return Divide(s); }
    bool operator==(const Point2d& b) const { return IsEqual(b); }
};

inline constexpr Point2d Point2d::Origin{0.0, 0.0};
inline constexpr Point2d Point2d::XAxis{1.0, 0.0};
inline constexpr Point2d Point2d::YAxis{0.0, 1.0};

static_assert(sizeof(Point2d) == 16);

} // namespace sys

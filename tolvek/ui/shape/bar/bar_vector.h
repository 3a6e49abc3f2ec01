// The float vector arithmetic of bar lines, on the canvas's points.
#pragma once

#include <algorithm>
#include <cmath>

#include "tolvek/ui/shape/shape_point.h"

namespace ui::barvec {

inline PointF Add(PointF a, PointF b) { return PointF(a.X + b.X, a.Y + b.Y); }
inline PointF Sub(PointF a, PointF b) { return PointF(a.X - b.X, a.Y - b.Y); }
inline PointF Scale(PointF a, float s) { return PointF(a.X * s, a.Y * s); }
inline PointF Divide(PointF a, float s) { return PointF(a.X / s, a.Y / s); }
inline PointF Negate(PointF a) { return PointF(-a.X, -a.Y); }
inline float Dot(PointF a, PointF b) { return a.X * b.X + a.Y * b.Y; }
inline float Cross(PointF a, PointF b) { return a.X * b.Y - a.Y * b.X; }
// Turned by +90 degrees.
inline PointF Perp(PointF a) { return PointF(-a.Y, a.X); }
inline PointF Rotate(PointF a, float phi) {
    const float c = std::cos(phi);
    const float s = std::sin(phi);
    return PointF(a.X * c - a.Y * s, a.X * s + a.Y * c);
}
inline float Length(PointF a) { return std::sqrt(a.X * a.X + a.Y * a.Y); }
inline float Angle(PointF a) { return std::atan2(a.Y, a.X); }
// Scaled by the larger component first, so tiny and huge vectors keep their direction.
inline PointF Unit(PointF a) {
    const float m = std::max(std::fabs(a.X), std::fabs(a.Y));
    if (m == 0) return PointF(0, 0);
    const PointF b = Divide(a, m);
    const float l = Length(b);
    if (l == 0) return PointF(0, 0);
    return Divide(b, l);
}
inline float Degrees(float phi) { return phi * 57.29578f; }

} // namespace ui::barvec

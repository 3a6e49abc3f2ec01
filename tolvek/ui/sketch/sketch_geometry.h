// Small geometry of the rebar sketch drawer: a 2-float vector, angles, arcs from bulges and
// the working records of one drawing pass (arcs and runs).
#pragma once

#include <cmath>
#include <utility>

namespace ui {

struct SketchVertex;

struct Vec2f {
    float x = 0;
    float y = 0;

    static Vec2f FromAngle(float a) { return {std::cos(a), std::sin(a)}; }
    Vec2f operator+(Vec2f o) const { return {x + o.x, y + o.y}; }
    Vec2f operator-(Vec2f o) const { return {x - o.x, y - o.y}; }
    Vec2f operator*(float s) const { return {x * s, y * s}; }
    Vec2f operator/(float s) const { return {x / s, y / s}; }
    Vec2f operator-() const { return {-x, -y}; }
    float Dot(Vec2f o) const { return x * o.x + y * o.y; }
    float Cross(Vec2f o) const { return x * o.y - y * o.x; }
    // (-y, x)
    Vec2f Perp() const { return {-y, x}; }
    float Length() const { return std::sqrt(x * x + y * y); }
    float Angle() const { return std::atan2(y, x); }
    // Makes the vector a unit one and answers its former length; a zero vector stays zero.
    float Normalize() {
        const float length = Length();
        if (length > 0) {
            x /= length;
            y /= length;
        }
        return length;
    }
};

constexpr float kSketchPi = 3.14159265358979f;

// a - 2pi floor(a / 2pi) when a lies outside 0..2pi, else a.
float NormalizeAngle(float a);
inline float DegreesOf(float radians) {
    return radians * 57.29578f;
}

struct SketchArc {
    float cx = 0;
    float cy = 0;
    float radius = 0;
    float start = 0; // 0..2pi
    float sweep = 0; // signed
};

// One straight or arc stretch between two bend vertices; joint vertices inside do not end it.
struct SketchRun {
    int first = 0;
    int last = 0;
    bool straight = true;
    Vec2f direction; // unit, straight runs
    float length = 0;
    SketchArc arc;
};

// The arc that runs from p0 to p1 with the polyline bulge (tangent of a quarter of the
// included angle; positive sweeps toward increasing angle). False when the points coincide
// or the radius is not a number.
bool ArcFromBulge(Vec2f p0, Vec2f p1, float bulge, SketchArc* out);
// The arc of a's bulge from a to b; false for a zero bulge.
bool ArcFromVertices(const SketchVertex& a, const SketchVertex& b, SketchArc* out);

} // namespace ui

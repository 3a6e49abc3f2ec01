// Angles and arcs from bulges for the rebar sketch drawer.
#include "tolvek/ui/sketch/sketch_geometry.h"

#include "tolvek/ui/sketch/sketch_vertex.h"

namespace ui {

// Turns polyline bulges into circular arcs and brings angles into one turn. ArcFromVertices takes
// the first vertex's bulge and hands both positions to ArcFromBulge, which solves for the centre.
// Only the start angle goes through NormalizeAngle, so the sweep keeps its sign and size. An angle
// of exactly 2pi stays as it is.
float NormalizeAngle(float a) {
    constexpr float kTwoPi = 2 * kSketchPi;
    if (a < 0 || a > kTwoPi) return a - kTwoPi * std::floor(a / kTwoPi);
    return a;
}

bool ArcFromBulge(Vec2f p0, Vec2f p1, float bulge, SketchArc* out) {
    if (p0.x == p1.x && p0.y == p1.y) return false;
    if (bulge == 0) return false;
    const bool negative = bulge < 0;
    float b = bulge;
    // A negative bulge is solved as the positive arc from p1 to p0 and reversed at the end, with
    // the start at a1 and the sweep negated.
    if (negative) {
        std::swap(p0, p1);
        b = -bulge;
    }
    const Vec2f m = (p1 - p0) / 2;
    const float f = (m.x + m.y * b) / 2;
    const float g = (m.y - m.x * b) / 2;
    const Vec2f centre = p0 + Vec2f{f - g / b, g + f / b};
    const float radius = (p0 - centre).Length();
    if (std::isnan(radius) || std::isinf(radius)) return false;
    const float a0 = (p0 - centre).Angle();
    float a1 = (p1 - centre).Angle();
    while (a1 < a0)
        a1 += 2 * kSketchPi;
    out->cx = centre.x;
    out->cy = centre.y;
    out->radius = radius;
    if (!negative) {
        out->start = NormalizeAngle(a0);
        out->sweep = a1 - a0;
    } else {
        out->start = NormalizeAngle(a1);
        out->sweep = -(a1 - a0);
    }
    return true;
}

bool ArcFromVertices(const SketchVertex& a, const SketchVertex& b, SketchArc* out) {
    const float bulge = a.bulge;
    if (bulge == 0) return false;
    return ArcFromBulge({a.x, a.y}, {b.x, b.y}, bulge, out);
}

} // namespace ui

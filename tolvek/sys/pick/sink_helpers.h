// TextFrame, ToSingle and FitForTessellation: small pieces shared by the sinks that do not
// paint.
#pragma once

#include <cfloat>
#include <cmath>
#include <limits>

#include "tolvek/sys/draw/world_draw.h"

namespace sys {

// A text's frame on a sink for the length of one text: pushed, moved to the insertion
// point and turned about Z (no turn for an angle of exactly 0); popped again on leaving,
// also when the text style throws.
class TextFrame {
public:
    TextFrame(WorldDraw& sink, const Point3d& position, double angle) : sink_(sink) {
        sink_.PushMatrix();
        sink_.TranslateBy(position);
        if (angle != 0.0) sink_.Rotate(angle, Point3d::ZAxis);
    }
    ~TextFrame() { sink_.PopMatrix(); }
    TextFrame(const TextFrame&) = delete;
    TextFrame& operator=(const TextFrame&) = delete;

private:
    WorldDraw& sink_;
};

// v rounded to single precision; values beyond its range become infinities (a plain
// conversion of those would be undefined).
inline float ToSingle(double v) {
    if (v > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (v < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// Whether every coordinate is finite and within the tessellator's range (1e150): its sweep
// orders vertices by comparing coordinates, which NaN and clamped values would upset.
template <class P> bool FitForTessellation(const P& p) {
    constexpr double kMax = 1e150;
    if (!(std::fabs(p.x) <= kMax && std::fabs(p.y) <= kMax)) return false;
    if constexpr (requires { p.z; }) {
        if (!(std::fabs(p.z) <= kMax)) return false;
    }
    return true;
}

} // namespace sys

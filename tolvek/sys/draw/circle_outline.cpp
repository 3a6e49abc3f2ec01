// Chord cutting of circle and arc outlines, and the fixed 61-point circle.
#include "tolvek/sys/draw/circle_outline.h"

#include <cmath>

#include "tolvek/sys/draw/draw_steps.h"
#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/geometry/scalar.h"

namespace sys {

namespace {

// The longest chord (by arc length) of an outline of radius r.
double ChordLimit(double r) {
    const double tenth = 0.1 * r;
    return tenth > 10.0 ? tenth : 10.0;
}

// Halves step while one step's arc exceeds the limit, doubling count. The count is
// bounded so that an absurd sweep cannot overflow it.
void Refine(double r, double& step, int& count) {
    const double limit = ChordLimit(r);
    while (step * r > limit && count < kMaxDrawSteps) {
        step /= 2;
        count *= 2;
    }
}

} // namespace

void PenDrawCircle(DrawPen* pen, double radius) {
    const double r = AbsValue(radius);
    double step = kHalfPi;
    int count = 4;
    Refine(r, step, count);
    const double c = std::cos(step), s = std::sin(step);
    double x = r, y = 0.0;
    pen->Begin(2, r, 0.0);
    for (int i = 1; i < count; ++i) {
        const double nx = x * c - y * s;
        y = x * s + y * c;
        x = nx;
        pen->Vertex(x, y);
    }
    pen->End(2, r, 0.0);
}

void PenDrawArc(DrawPen* pen, double radius, double startAngle, double endAngle) {
    const double r = AbsValue(radius);
    double step = CcwSweep(startAngle, endAngle);
    int count = 1;
    Refine(r, step, count);
    const double c = std::cos(step), s = std::sin(step);
    double x = r * std::cos(startAngle), y = r * std::sin(startAngle);
    pen->Begin(3, x, y);
    for (int i = 0; i < count; ++i) {
        const double nx = x * c - y * s;
        y = x * s + y * c;
        x = nx;
        pen->Vertex(x, y);
    }
    pen->End(3, 0.0, 0.0);
}

int BuildCirclePoints(Point3d* out, double radius) {
    // A quarter turn as the depth pick has always cut it (slightly short of pi/2).
    constexpr double kStep = 1.570796326 / 15;
    double cs[14], sn[14];
    for (int j = 0; j < 14; ++j) {
        cs[j] = radius * std::cos((j + 1) * kStep);
        sn[j] = radius * std::sin((j + 1) * kStep);
    }
    int n = 0;
    out[n++] = {radius, 0.0, 0.0};
    for (int j = 0; j < 14; ++j)
        out[n++] = {cs[j], sn[j], 0.0};
    out[n++] = {0.0, radius, 0.0};
    for (int j = 13; j >= 0; --j)
        out[n++] = {-cs[j], sn[j], 0.0};
    out[n++] = {-radius, 0.0, 0.0};
    for (int j = 0; j < 14; ++j)
        out[n++] = {-cs[j], -sn[j], 0.0};
    out[n++] = {0.0, -radius, 0.0};
    for (int j = 13; j >= 0; --j)
        out[n++] = {cs[j], -sn[j], 0.0};
    out[n++] = {radius, 0.0, 0.0};
    return n;
}

} // namespace sys

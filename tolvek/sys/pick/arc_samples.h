// ForEachArcSample and ForEachArcBandTriangle: the angles at which the sinks that do not
// paint sample or cut an arc, and the triangles of a band along an arc.
#pragma once

#include <cmath>
#include <limits>

#include "tolvek/sys/geometry/arc2d.h"

namespace sys {

// The most samples one arc, band, cylinder or disc is cut into. At 50 mm apart that is an
// arc over 3 km long; beyond it the samples are spread wider, still far closer than any
// drawing can tell (a chord sags a hundredth of a millimetre on a 10 km radius). It keeps a
// damaged radius from making a pick or a measurement crawl.
inline constexpr int kMaxArcSamples = 1 << 16;

// Calls f(angle) for start, start + step, ... while the remaining sweep exceeds the step,
// and last for end; a zero sweep gives start alone. The sinks pass step = 50 / radius, so
// that samples lie 50 mm apart along the arc. A step that goes nowhere (zero, negative,
// NaN) jumps straight to the end, and a step too small is widened to give at most
// kMaxArcSamples samples.
template <class F> void ForEachArcSample(double start, double end, double sweep, double step, F&& f) {
    if (!(step > 0.0)) step = std::numeric_limits<double>::infinity();
    if (sweep / step > kMaxArcSamples) step = sweep / kMaxArcSamples;
    double angle = start;
    double remaining = sweep;
    for (int i = 0; i <= kMaxArcSamples + 2; ++i) {
        f(angle);
        if (!(remaining > 0.0)) return;
        if (step >= remaining) {
            angle = end;
            remaining = 0.0;
        } else {
            angle += step;
            remaining -= step;
        }
    }
}

// The band from radius r - h to r + h along the arc, cut at the samples of ForEachArcSample
// (50 mm apart); each piece between two cuts is split along the diagonal from its first
// inner to its second outer point: f(inner0, outer0, outer1) and f(inner0, outer1, inner1).
template <class F> void ForEachArcBandTriangle(const Arc2d& arc, double h, F&& f) {
    const Point2d c = arc.center;
    const double r = arc.radius;
    bool first = true;
    Point2d inner0, outer0;
    ForEachArcSample(arc.startAngle, arc.endAngle, arc.Sweep(), 50.0 / r, [&](double angle) {
        const Point2d u(std::cos(angle), std::sin(angle));
        const Point2d inner1 = c.Add(u.Multiply(r - h)), outer1 = c.Add(u.Multiply(r + h));
        if (!first) {
            f(inner0, outer0, outer1);
            f(inner0, outer1, inner1);
        }
        first = false;
        inner0 = inner1;
        outer0 = outer1;
    });
}

} // namespace sys

// StepCount, RaiseAngle and CcwSweep: the bounded counts and sweeps of the drawing routines.
#pragma once

#include <cmath>

#include "tolvek/sys/geometry/angle.h"

namespace sys {

// More pieces than any drawing needs. Counts come from lengths and angles of stored
// entities; a damaged value must neither overflow the conversion to int nor keep a
// drawing loop running for ever.
inline constexpr int kMaxDrawSteps = 1 << 20;

// trunc(value) as a count: 0 for NaN and for values below 1, at most kMaxDrawSteps.
inline int StepCount(double value) {
    if (!(value >= 1.0)) return 0;
    if (!(value < static_cast<double>(kMaxDrawSteps))) return kMaxDrawSteps;
    return static_cast<int>(std::trunc(value));
}

// angle raised by whole turns until it is not below floor. Angles of drawn arcs are a
// turn or two apart; damaged ones may lie very many turns apart, so those are brought
// near in one jump and the stepping is bounded.
inline double RaiseAngle(double angle, double floor) {
    if (!(angle < floor)) return angle;
    const double gap = floor - angle;
    if (gap > 64 * kTwoPi) angle += std::floor(gap / kTwoPi) * kTwoPi;
    for (int i = 0; i < 70 && angle < floor; ++i)
        angle += kTwoPi;
    return angle;
}

// The counter-clockwise sweep from start to end (0 when they are equal).
inline double CcwSweep(double start, double end) {
    return RaiseAngle(end, start) - start;
}

} // namespace sys

// Arc steps, circle points and bulge subdivision of the quick renderers.
#include "tolvek/sys/quick/quick_tessellation.h"

#include <cmath>

namespace sys::quick {

// Breaks curves into the points that both renderers connect with straight strokes. Arcs get a
// truncated step count, circles a fixed ring of points, and bulged segments repeated halving
// between their two ends.
int ArcStepCount(double sweep) {
    const double steps = std::fabs(sweep) / kArcStep;
    if (!(steps >= 1.0)) return 1; // also a sweep that is not a number
    if (steps >= kMaxArcSteps) return kMaxArcSteps;
    return static_cast<int>(steps);
}

Point2d CirclePoint(double radius, int i) {
    const double angle = i * kCircleStep;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

bool SubdivideBulgeArc(const Point2d& a, const Point2d& b, double bulge, BulgeArcPoints& out) {
    Point2d from = a, to = b;
    if (bulge < 0.0) {
        from = b;
        to = a;
        bulge = -bulge;
    }
    Arc2d arc;
    if (!Arc2d::FromBulge(from, to, bulge, arc)) return false;

    double levels[kMaxBulgeLevels];
    int count = 0;
    // Each pass replaces the bulge by that of half the arc. A bulge of 0.5 gives 0.5, 0.236,
    // 0.117, 0.058 and 0.029, so 5 levels and 33 points.
    for (double value = bulge; count < kMaxBulgeLevels && value >= kBulgeThreshold;
         value = (std::sqrt(1.0 + value * value) - 1.0) / value)
        levels[count++] = value;

    const int last = 1 << count;
    out.arc = arc;
    out.count = last + 1;
    out.points[0] = from;
    out.points[last] = to;
    // Coarse levels come first, because each new point is the midpoint of two neighbours already
    // set, pushed sideways by the level's bulge. From (1,0) to (-1,0) with bulge 1, s is (1,0) and
    // the point is (0,1).
    for (int k = 0; k < count; ++k) {
        const int half = last >> (k + 1);
        for (int e = half; e < last; e += 2 * half) {
            const Point2d s = out.points[e - half].Subtract(out.points[e + half]).Multiply(0.5);
            out.points[e] = out.points[e + half].Add(s).Add(Point2d(-s.y, s.x).Multiply(levels[k]));
        }
    }
    return true;
}

} // namespace sys::quick

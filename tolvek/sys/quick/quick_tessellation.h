// The tessellation that both quick renderers share, so that what is picked is what is drawn:
// arc steps, the 36 circle points and the subdivision of bulged segments.
#pragma once

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys::quick {

// An arc takes one step per whole 0.174533 radians of its sweep, at least one.
inline constexpr double kArcStep = 0.174533;
// Circles are 36 points at multiples of this angle, closed back to the first.
inline constexpr double kCircleStep = 0.174532925;
inline constexpr int kCirclePoints = 36;
// A bulge below this value is drawn as its chord. The literal is binding: it is where the
// halving from a half circle (bulge 1) lands after six levels, and tan(pi/128) computed in
// double is a hair larger, which would cut a half circle one level short.
inline constexpr double kBulgeThreshold = 0.02454862210892457;
inline constexpr int kMaxBulgeLevels = 6;
inline constexpr int kMaxBulgePoints = (1 << kMaxBulgeLevels) + 1;
// No sweep a drawing can show needs more steps; a damaged sweep (huge or not a number) is
// held to this so that drawing or picking it cannot crawl.
inline constexpr int kMaxArcSteps = 1 << 16;

// n of the arc: the integer part of |sweep| / kArcStep, at least 1, at most kMaxArcSteps.
int ArcStepCount(double sweep);

// Point i (0 .. 35) of a circle of radius r about the origin.
Point2d CirclePoint(double radius, int i);

// The points of the segment a-b with the bulge, running counter-clockwise (a negative bulge
// swaps the ends). `arc` is the circle they lie on; `count` is 2^L + 1, L the number of
// levels (0 to 6), so a bulge below kBulgeThreshold gives the chord alone.
struct BulgeArcPoints {
    Arc2d arc;
    int count = 0;
    Point2d points[kMaxBulgePoints];
};

// False, and `out` untouched, when the segment has no arc (equal ends or a zero bulge): it is
// then the straight line a-b.
bool SubdivideBulgeArc(const Point2d& a, const Point2d& b, double bulge, BulgeArcPoints& out);

} // namespace sys::quick

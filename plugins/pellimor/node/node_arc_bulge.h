// The bulge that turning a node's path piece into an arc gives it: snapped to whole quarter
// turns nearby, nearly straight arcs made straight, near-full circles refused.
#pragma once

#include <optional>

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

// Beyond this bulge (a sweep of about 320°) the piece is left as it was.
constexpr double kNodeLargestBulge = 5.67128;
// Below this the piece becomes straight.
constexpr double kNodeSmallestBulge = 0.02;

// A sweep within 9° of a multiple of 90° becomes exactly that multiple.
double SnapNodeBulge(double bulge);

// The bulge of the piece from a to b through m, snapped; 0 when no circle passes through
// the three (a cancelled or collinear answer makes the piece straight); none when the arc
// would sweep too far and the piece must stay unchanged.
std::optional<double> NodePieceBulge(const sys::Point2d& a, const sys::Point2d* m, const sys::Point2d& b);

} // namespace pellimor

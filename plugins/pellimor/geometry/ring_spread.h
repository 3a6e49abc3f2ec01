// Bar dots spread evenly round a circular section.
#pragma once

#include <cstddef>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

// The places of `count` dots evenly round the circle of centre c and radius r, counter-clockwise
// from the quarter point nearest the dot `reference`, so that a spread keeps the ring's dots
// where the user began them: the top when it stands within 20 of the circle's top level, else
// the bottom, else the left, else the right.
std::vector<sys::Point2d> EvenRingPositions(const sys::Point2d& c, double r, const sys::Point2d& reference,
                                            std::size_t count);

} // namespace pellimor

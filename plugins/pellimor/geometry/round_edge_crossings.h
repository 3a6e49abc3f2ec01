// The crossings of an arc or a circle edge with another edge, which Arc_Tudu and Circle_Bj
// share: they differ only in whether a candidate must lie on the arc.
#pragma once

#include "plugins/pellimor/geometry/line.h"
#include "tolvek/sys/geometry/line2d.h"

namespace pellimor {

// self is the arc or circle whose crossings are sought, with its centre and radius; arcs
// test every candidate against themselves, circles take them all.
int RoundEdgeCrossings(const Line& self, const sys::Point2d& centre, double radius, const Line& other,
                       sys::Point2d out[2]);

// The crossings of the infinite line with the arc or circle edge `round`, for the straight
// edges: all of a circle's, also beyond a segment's ends, and of an arc's those on it within
// 1 mm and, where `bounds` is given, on that edge within 0.1 mm.
int LineRoundEdgeCrossings(const sys::Line2d& line, const Line& round, const Line* bounds, sys::Point2d out[2]);

// The centre and radius of an arc or circle edge.
void RoundEdgeCircle(const Line& edge, sys::Point2d& centre, double& radius);

} // namespace pellimor

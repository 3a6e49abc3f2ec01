// The arc and outline helpers the ramp commands need: the circle through three points, the
// bulge of the arc from a start through a middle point to an end, the turn of a bulged
// outline and its reversal. The column module has the like, which this module does not link.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace haldric {

// False when the three points lie on a line (the bisectors do not meet).
bool CircleThrough3Points(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c, sys::Point2d& centre);
// Positive when start, middle and end turn counter-clockwise.
double ArcBulge(const sys::Point2d& start, const sys::Point2d& middle, const sys::Point2d& end,
                const sys::Point2d& centre);
// By the signed area of the outline with its arcs cut into pieces.
bool IsCounterClockwise(const std::vector<sys::PolyVertex>& outline);
// The vertices in the other order, each arc's bulge moved to its new start and negated.
void ReversePolyVertices(std::vector<sys::PolyVertex>& outline);

} // namespace haldric

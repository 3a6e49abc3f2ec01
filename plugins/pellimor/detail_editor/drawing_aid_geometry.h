// The geometry of the detail editor's drawing aids: the rectangle drawn from a base edge and
// a stretch, and the parallel copies of polylines, reference lines and rectangles that the
// offset command makes on a picked side.
#pragma once

#include <array>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

// 1 when q lies left of the open polyline's direction of travel, else 0, judged at the
// vertex nearest to q with its neighbouring segments: at a left turn q must lie left of
// both, at a right turn left of either. Bulges are ignored; 0 for fewer than 2 vertices.
int PolylineSideOfPoint(const std::vector<sys::Point2d>& vertices, const sys::Point2d& q);

// The stretch a click at q gives the base edge p0-p1: q's distance from its line.
double StretchWidth(const sys::Point2d& p0, const sys::Point2d& p1, const sys::Point2d& q);
// The corners p0, p1, p1 + w n, p0 + w n, n the unit normal of the edge on the side of the
// cursor (left of p0 -> p1 when the cursor lies left of it, else right).
std::array<sys::PolyVertex, 4> StretchedRectangle(const sys::Point2d& p0, const sys::Point2d& p1, double w,
                                                  const sys::Point2d& cursor);

// The polyline's copy d off it on q's side: the offset lines of consecutive segments meet at
// the new inner vertices; where two neighbours run parallel the vertex is simply moved off
// by d. Bulges 0. Empty for fewer than 2 vertices.
std::vector<sys::PolyVertex> OffsetPolyline(const std::vector<sys::Point2d>& vertices, const sys::Point2d& q,
                                            double d);
// The reference line a-b moved d across itself towards q's side.
void OffsetReferenceLine(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& q, double d,
                         sys::Point2d& outA, sys::Point2d& outB);
// The rectangle's four sides moved d towards q's side (judged at the corner nearest to q
// with its two sides), the new corners in the order of the offsets of corners 1, 2, 3, 0.
std::array<sys::PolyVertex, 4> OffsetRectangle(const std::array<sys::PolyVertex, 4>& corners,
                                               const sys::Point2d& q, double d);

} // namespace pellimor

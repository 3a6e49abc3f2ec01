// Closed polygons whose edges may be arcs (a vertex's bulge shapes the edge to the next
// vertex): point location, boxes, and overlap and touch tests between such polygons and
// single edges.
#pragma once

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace sys {

// 1 inside, 0 outside, -1 on the boundary (exact comparisons, arcs by their bulges); 0 for
// fewer than 2 vertices. Counts the crossings of the ray from the point towards +x.
int PointInBulgePolygon(const PolyVertex* vertices, int count, const Point2d& point);

// The box of the polygon: its vertices and the box of every arc edge (which, as every arc
// box of the library, holds the arc's centre too). Empty for no vertex.
void BulgePolygonBounds(Bound2d& out, const PolyVertex* vertices, int count);

// True for the same array; false when the boxes do not overlap strictly; true when a vertex
// of either lies inside or on the other, or an edge of one meets an edge of the other.
bool BulgePolygonsOverlap(const PolyVertex* a, int countA, const PolyVertex* b, int countB);

// Whether the edge from p1 to p2 (an arc when the bulge is not 0) touches or enters the
// polygon. Only the box of the two end points is tested against the polygon's box first,
// so an arc whose chord lies apart from the polygon's box counts as apart.
bool EdgeTouchesBulgePolygon(const PolyVertex* vertices, int count, const Point2d& p1, const Point2d& p2,
                             double bulge);

// Whether any polygon edge meets the segment or the arc; the buffer receives crossing
// points on the way.
bool BulgePolygonCrossesSegment(const PolyVertex* vertices, int count, const Segment2d& segment,
                                Point2d buffer[2]);
bool BulgePolygonCrossesArc(const PolyVertex* vertices, int count, const Arc2d& arc, Point2d buffer[2]);

} // namespace sys

// Plan geometry the slab and its commands share: the outline centroid that anchors a slab's
// number, the cleaning of outlines whose vertices came to lie on a line, arc edges by their
// mid points, and distances to lines and segments. Lengths in millimetres.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {

// The area centroid of the ring from the triangle fan at its first vertex; bulges ignored.
// The first vertex for a ring of no area, (0, 0) for an empty one.
sys::Point2d SlabCentroid(const sys::Point2d* points, int count);
sys::Point2d SlabCentroid(const std::vector<sys::PolyVertex>& outline);

// |n·(p − a)| with n the unit normal of a→b.
double DistanceToLine(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b);
// p replaced by its foot on the line a→b; true when the foot lies within margin of the
// segment's ends.
bool ProjectOntoSegment(sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b, int margin);
// The distance to the foot when it lies on the segment (with the margin), else 1000000.
double DistanceToSegmentLine(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b, int margin);

// The bulge of the arc from start to end through the mid point, and back.
float BulgeFromArcMidPoint(const sys::Point2d& start, const sys::Point2d& end, const sys::Point2d& mid);
sys::Point2d ArcMidPointFromBulge(const sys::Point2d& start, const sys::Point2d& end, float bulge);

// Drops vertices within 2 of the line through their neighbours (the first vertex within
// 3), in at most two passes; the ring itself is replaced by the first pass's result when a
// second pass runs. True when out keeps 3 or more vertices.
bool SimplifyPolygon(std::vector<sys::Point2d>& ring, std::vector<sys::Point2d>& out);

// |y| < |x| + 1e-4: a direction at 45 degrees counts as horizontal.
bool IsNearHorizontal(const sys::Point2d& direction);
// Negates a direction with x + y < 0; true when it stays as it was.
bool CanonicalDirection(sys::Point2d& direction);
// u and v agree, or are opposite, within the tolerance in each component.
bool SameOrOppositeDirection(const sys::Point2d& u, const sys::Point2d& v, float tolerance);
// The unit directions of a→b and c→d agree, or are opposite, within 0.01 in each component.
bool SegmentsParallel(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c, const sys::Point2d& d);
// The crossings of the segment a→b with the circle, nearer to a first. False, with both
// outputs untouched, when the line passes less than depth inside the radius; else each
// crossing that lies on the segment is written, and true only when both were.
bool SegmentCircleIntersections(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& centre,
                                double radius, sys::Point2d& first, sys::Point2d& second, int depth);
// i + n below 0, i − n from n on (one wrap only).
int WrapIndex(int i, int n);
// ProjectOntoSegment with margin 1, on a copy; true when the foot lies less than 10 from a.
bool ProjectNearStart(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b);

// Squares off chamfered or rounded corners whose two edges are both shorter than limit + 1
// and whose vertex is nearer to the reference than both neighbours: the vertex moves to the
// crossing of the edges before and after. Rings of fewer than 5 vertices stay.
void SharpenChamferNear(std::vector<sys::Point2d>& ring, int limit, const sys::Point2d& reference);

} // namespace gravik

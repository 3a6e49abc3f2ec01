// The plane-geometry routines that the wall member, the wall bars, drawings and commands share.
// Their tolerances, float precisions and tie-breaks are part of their contracts: callers rely
// on them. Millimetres and radians; "left" of a direction d is (-d.y, d.x).
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/common/qiang_bar_vertex.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace sys {
class CadLine;
}

namespace durvane {

// > 0 when test lies left of the edge, < 0 right. A straight edge (|bulge| <= 0.001) gives the
// cross product; an arc edge gives +1 or -1 by the side of its circle (a point on the circle
// -1 either way).
double SideOfBulgeEdge(const sys::PolyVertex& start, const sys::Point2d& end, const sys::Point2d& test);

// The crossing of the lines p1p2 and p3p4, computed in single precision (float) as the lines
// A x + B y = C: false, out untouched, when the determinant is exactly 0. A flag that is
// non-zero on entry is replaced by PointInSegmentBox of its line and the result; the same
// byte may serve for both.
bool IntersectLines(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3, const sys::Point2d& p4,
                    sys::Point2d& out, std::uint8_t* onFirst, std::uint8_t* onSecond);

// 1 when the crossing by slopes of the lines p1p2 and p3p4 lies in both segments' boxes, else
// 0. A line whose x values differ by at most 0.01 is vertical; two vertical lines leave out
// untouched; lines whose slopes differ by at most 0.01 put out at the midpoint of p1 and p4.
int IntersectSegmentsBySlope(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                             const sys::Point2d& p4, sys::Point2d& out);

// p strictly inside the box of a and b grown by 1 mm on every side.
bool PointInSegmentBox(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& p);

// p3p4 parallel to p1p2 (the side distances of p3 and p4 within 1 %) at distance w (within
// about 0.5 %).
bool IsParallelAtDistance(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                          const sys::Point2d& p4, double w);

// Moves p and q onto the centre line between two imported lines (projected across the first
// line's direction) unless their projections lie within about 3 mm of each other.
void ProjectOntoCentreLine(const sys::CadLine& a, const sys::CadLine& b, sys::Point2d& p, sys::Point2d& q);

// Components within 0.0001 of 0 become 0, those beyond +-0.9999 become +-1.
void SnapUnitVector(sys::Point2d& v);

// The circle through three points from two perpendicular bisectors; false, centre (0, 0) and
// radius 0, when they do not meet.
bool CircleThrough3PointsOrZero(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                                sys::Point2d& centre, double& radius);

// Appends the points of the arc edge a -> b (a's bulge): a, the inner points of n equal
// pieces (n a power of two, each at most max(10, r / 10) long) with marks stepped by the
// integer (b.mark - a.mark) / n, and b. False, nothing appended, without an arc.
bool TessellateBulgeEdge(const QiangBarVertex& a, const QiangBarVertex& b, std::vector<sys::Point3d>& out);
bool TessellateBulgeEdge2d(const sys::PolyVertex& a, const sys::Point2d& b, std::vector<sys::Point2d>& out);

// a before b: by y when their x differ by less than 10 mm, else by x.
bool PointPrecedesByXThenY(const sys::Point2d& a, const sys::Point2d& b);

// Crossings of a ray (origin, unit direction), of a segment and of a whole line with a closed
// polygon, one per edge in edge order, each with the height interpolated along its edge. A
// crossing within 1 mm of an edge's end is kept only where the probe passes from one side of
// the polygon to the other (points 10 mm before and after it differ).
void LineCrossingsWithHeights(const sys::Line2d& line, const std::vector<sys::Point3d>& polygon,
                              std::vector<sys::Point3d>& out);
void SegmentCrossingsWithHeights(const sys::Segment2d& segment, const std::vector<sys::Point3d>& polygon,
                                 std::vector<sys::Point3d>& out);
void LineCrossingsWithBarOutline(const sys::Line2d& line, const std::vector<QiangBarVertex>& outline,
                                 std::vector<sys::Point3d>& out);

// Appends where the arc crosses the straight edges of the outline (marks from the edges'
// heights) and then gives every point of out, the ones there before included, the bulge of
// the arc piece to the next point in the arc's direction (the sign of sweepSign).
void SplitArcByOutline(const sys::Arc2d& arc, double sweepSign, const std::vector<QiangBarVertex>& outline,
                       std::vector<QiangBarVertex>& out);

} // namespace durvane

// The ramp's sloped geometry: where each track point lies on the centre line, the pieces of
// the outline between consecutive track points' sections with their vertices' elevations,
// the elevation at a point of a piece's plane, and the count of tie or chair grid points in
// an outline.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"

namespace haldric {

class CPaoDao_GouJian;

// A piece or bar-path vertex: plan point and bulge, and the elevation in mm above the bottom
// of the member's floor.
struct RampVertex {
    sys::PolyVertex vertex;
    std::int32_t z = 0;
};

// start right, the right side, end right, end left, the left side back, start left.
using RampPiece = std::vector<RampVertex>;

// One point per track point: a position below 22 names the vertex ⌊position + 0.1⌋, one of
// 22 and more a distance along the line (so a 23rd vertex, index 22, reads as 22 mm). A
// distance that lies on no segment, and an index past the line, give no point.
void TrackPointsOnCentreLine(const CPaoDao_GouJian& ramp, std::vector<sys::PolyVertex>& out);

// One piece per pair of consecutive track points whose two sections cross the outline.
// A section that crosses an arc of the outline on a curved piece cuts the arc's bulge down
// to the part the piece holds.
void BuildRampPieces(const CPaoDao_GouJian& ramp, const std::vector<sys::PolyVertex>& onLine,
                     std::vector<RampPiece>& out);

// The elevation at (x, y) of the plane through the piece's first, middle and last vertices,
// truncated. False for fewer than three vertices or a plane that stands vertical (its
// normal has no z), which would divide by zero.
bool PiecePlaneElevation(const RampPiece& piece, double x, double y, std::int32_t& z);

// The elevation of a point on the arc edge from one piece vertex to the next, by its angle
// between the two ends' elevations, truncated.
std::int32_t ArcEdgeElevation(const RampVertex& from, const RampVertex& to, const sys::Point2d& p);

// Of the centre-line segment from the vertex to the next point: the unit vector towards its
// arc's centre or, straight, its left normal; and its tangent, for an arc the left normal
// of that vector.
sys::Point2d EdgeNormalAtStart(const sys::PolyVertex& vertex, const sys::Point2d& next);
sys::Point2d EdgeTangentAtStart(const sys::Point2d& next, const sys::PolyVertex& vertex);

// The grid points of the spec's two spacings over the outline's box, 10 mm in from its
// sides, a staggered (梅) grid shifting every odd column by half a spacing: those inside the
// outline or on it. 0 for a spec without both spacings.
int CountGridPointsInOutline(const std::vector<sys::PolyVertex>& outline, const sys::RebarTieSpec& spec);

} // namespace haldric

namespace haldric {

// The piece in its own plane: x along its first edge, y across it in the plane, the local
// height (truncated) as elevation; bulges kept. Empty for fewer than three vertices or a
// piece whose first three vertices lie on a line.
RampPiece FlattenPiece(const RampPiece& piece);
// The flattened pieces laid side by side where consecutive sloped pieces share a vertex, as
// one plane outline: forward along the right sides, across the last end section, back along
// the left sides.
std::vector<sys::PolyVertex> UnfoldPieces(const std::vector<RampPiece>& pieces, std::vector<RampPiece> flat);
// The crossings of the infinite line through the point along the direction with every edge of
// the piece, in edge order: a straight edge's with the piece plane's elevation there, an arc
// edge's first crossing with the elevation by its angle along the edge.
std::vector<RampVertex> CutPieceAlongLine(const RampPiece& piece, const sys::Point2d& point,
                                          const sys::Point2d& direction);
// The crossings of the piece's edges with the bar segment from start to end, an arc when the
// start has a bulge: the segment is first lengthened at both ends (0.1 rad or 10 mm), in
// place. On an arc, a crossing on the start section or near the start takes the segment's
// bulge, and crossings on the two sections or near the ends take their edge's elevation.
void CutPieceAlongBarSegment(const RampPiece& piece, sys::PolyVertex& start, sys::PolyVertex& end,
                             std::vector<RampVertex>& out);
// The open polyline moved sideways by d, to the right of travel for a positive d: an arc
// edge keeps its centre with its radius grown or shrunk by d.
void OffsetOpenPolyline(double d, const std::vector<sys::PolyVertex>& line, std::vector<sys::PolyVertex>& out);

} // namespace haldric

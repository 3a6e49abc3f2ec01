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
// STUB (the ramp's curved sections, later work): a section that crosses an arc edge of the
// outline takes the bulge of that edge unchanged rather than the arc's remaining part.
void BuildRampPieces(const CPaoDao_GouJian& ramp, const std::vector<sys::PolyVertex>& onLine,
                     std::vector<RampPiece>& out);

// The elevation at (x, y) of the plane through the piece's first, middle and last vertices,
// truncated. False for fewer than three vertices or a plane that stands vertical (its
// normal has no z), which would divide by zero.
bool PiecePlaneElevation(const RampPiece& piece, double x, double y, std::int32_t& z);

// The grid points of the spec's two spacings over the outline's box, 10 mm in from its
// sides, a staggered (梅) grid shifting every odd column by half a spacing: those inside the
// outline or on it. 0 for a spec without both spacings.
int CountGridPointsInOutline(const std::vector<sys::PolyVertex>& outline, const sys::RebarTieSpec& spec);

} // namespace haldric

// The plan geometry of a shaped node's swept body: the section's x range offset to the left
// of every piece of the plan path, the pieces' ends mitred where they join, each piece closed
// into a polygon. Section x is measured to the left of travel and keeps its sign.
#pragma once

#include <utility>
#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

// Pieces whose bulge is at most this in size are straight.
constexpr double kNodeArcBulge = 0.001;

// Smallest and largest x, each cut to int; (INT_MAX, INT_MIN) for no vertices.
std::pair<int, int> SectionXRange(const std::vector<sys::PolyVertex>& section);
// The smallest x the same way; INT_MAX for no vertices.
int SectionMinX(const std::vector<sys::PolyVertex>& section);

// The unit direction of travel at the start or the end of the piece from start (its bulge
// on the start vertex) to end.
sys::Point2d PieceStartTangent(const sys::PolyVertex& start, const sys::PolyVertex& end);
sys::Point2d PieceEndTangent(const sys::PolyVertex& start, const sys::PolyVertex& end);

// Whether the side entry pair (p0, p1) of one piece and (q0, q1) of the next may be mitred:
// never across an arc that does not run on tangentially, nor across a turn of more than 135°.
bool PiecesJoinable(const sys::PolyVertex& p0, const sys::PolyVertex& p1, const sys::PolyVertex& q0,
                    const sys::PolyVertex& q1);

// Moves the end of each straight side of p and the start of the matching side of q to where
// their lines meet. Nearly parallel sides (|dot| ≥ 0.99) are left unless mitreParallel.
void MiterPieces(std::vector<sys::PolyVertex>& p, std::vector<sys::PolyVertex>& q, bool mitreParallel = false);

// The side list of one piece for the section's x range: s(minX) with the bulge, t(minX),
// s(maxX) with the bulge, t(maxX).
std::vector<sys::PolyVertex> PlanSideList(const sys::PolyVertex& start, const sys::PolyVertex& end, int minX,
                                          int maxX);

// One closed polygon per piece of the path: along minX, the end edge, back along maxX, the
// start edge. Joinable pieces are mitred first.
std::vector<std::vector<sys::PolyVertex>> PlanPieces(const std::vector<sys::PolyVertex>& path, int minX, int maxX,
                                                      bool mitreParallel = false);

// The projecting parts that a section drawn in bar-count mode shows, as (first, last) vertex
// indices: vertices 2-5 of a one-sided corbel (8 vertices), 2-5 and 8-11 of any other
// outline. Parts that would reach past the outline's vertices are left out.
std::vector<std::pair<int, int>> CountModeParts(int vertexCount);

} // namespace pellimor

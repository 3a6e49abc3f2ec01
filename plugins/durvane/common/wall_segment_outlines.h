// The closed outlines of a wall's segments, built from its centre path and thickness: one
// per segment of the path, with corners mitred or cut square, and the ends fitted to the
// columns and other walls of the current floor that the wall runs into or through.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/common/member_queries.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

// The end of a wall band of half width w at g (towards the neighbouring path vertex n) cut
// through the member outline that holds g: the outline's boundary between the band's two
// side lines, on the side facing the wall, appended from the left line to the right line (left
// of the direction g -> n). The outline is a flat array of x, y and bulge per vertex (bulges
// ignored) of `length` doubles. Where a side line misses the outline, the square end g + off,
// g - off.
void CutBandThroughOutline(const double* outline, int length, const sys::Point2d& g, const sys::Point2d& n,
                           std::int32_t w, Outline& out);

// Appends one outline per segment of the path to `out`. The path gains a vertex where its
// centre line runs right through a member (columns with withColumns, the floor's other walls
// with withWalls, those near the path gathered into `members` when given, else into a list of
// its own); every
// straight segment is split there first. Each outline runs: start of the left face, start of
// the right face, end of the right face, end of the left face, a member boundary standing in
// for an end where the path vertex lies in a member. Nothing for a path of fewer than two
// vertices.
void BuildWallSegmentOutlines(std::vector<sys::PolyVertex>& path, std::uint64_t wallHandle, std::int32_t thickness,
                              OutlineList& out, bool withColumns, bool withWalls, OutlineList* members);

} // namespace durvane

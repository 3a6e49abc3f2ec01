// The plan ring a slab's body is built on: its outline with every arc edge cut into short
// straight pieces, so that the body, its faces and its formwork follow the arc and not its
// chord.
#pragma once

#include <cstddef>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {

// No piece of an arc is longer than this (mm): a 3 m arc of bulge 0.2 then loses less
// than 0.001 m² of its segment to the pieces' chords.
constexpr double kBodyArcPiece = 50.0;

struct SlabBodyRing {
    std::vector<sys::Point2d> points;
    // edge[k]: the outline edge (from vertex edge[k] to the next) that the piece from
    // points[k] to the next point lies on.
    std::vector<std::size_t> edge;
    // arc[k]: that edge is an arc, cut into pieces.
    std::vector<bool> arc;
};

SlabBodyRing MakeSlabBodyRing(const std::vector<sys::PolyVertex>& outline);

} // namespace gravik

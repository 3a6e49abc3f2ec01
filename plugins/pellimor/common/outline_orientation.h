// The orientation of a closed outline and its reversal.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

// True when the shoelace sum over the closed outline is positive; at most 2 vertices count
// as counter-clockwise. Bulges are ignored.
bool IsCounterClockwise(const std::vector<sys::PolyVertex>& outline);
// Reverses the vertex order in place; each bulge moves to the vertex that now starts its
// edge, negated.
void ReversePolyVertices(std::vector<sys::PolyVertex>& outline);
} // namespace pellimor

// The chains of spans of a member — runs of consecutive spans that continue each other —
// and their closed outlines.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace zelmont {

class BeamFormSpan;

// The outline of the chain that starts at span s (index advanced past it, unless vertices
// are given): the right side, the end cut, the left side reversed, the start cut.
void BuildChainOutline(BeamFormSpan& s, int* index, std::vector<sys::Point2d>* out,
                       const std::vector<sys::PolyVertex>* vertices, bool anyArc);

} // namespace zelmont

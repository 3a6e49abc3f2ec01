// The prompt loop that turns clicks into a closed outline: points are clicked until a right
// click, Esc or typed text; two diagonal corners give a rectangle, three or more a polygon.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {

// The finished outline is appended to work and, with copy, the work list's vertices to the
// result, which starts empty. Without a document, or when the first prompt is not answered
// with a point, the result is empty and work untouched.
std::vector<sys::PolyVertex> DrawSlabOutline(std::vector<sys::PolyVertex>& work, bool copy);

} // namespace gravik

// Slab outlines as the bar placement reads them: vertices that add nothing to the shape are
// dropped, and small column notches at the corners of a slab, facing the picked point, are
// squared off so that the bars run to the corner.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {

// The closed outline without the vertices lying within 2 mm of the line through their two
// neighbours (a second pass when the first removed some and at least five remain); true when
// at least three vertices remain.
bool RemoveCollinearVertices(const std::vector<sys::Point2d>& in, std::vector<sys::Point2d>& out);
// Squares off the notches whose two edges are both shorter than size + 1 mm and whose inner
// vertex is nearer to `near` than both its neighbours: the vertex moves to where the edges
// before and after the notch meet (not when those are parallel within 0.01). The outline is
// replaced only when that leaves fewer vertices.
void CutSmallCorners(std::vector<sys::Point2d>& outline, int size, const sys::Point2d& near);
// For a polyline of at least five vertices: collinear vertices removed, then the small
// corners of up to `corner` mm squared off; the polyline is replaced (bulges 0) only by a
// result with fewer vertices.
void SimplifyOutline(std::vector<sys::PolyVertex>& polyline, int corner, const sys::Point2d& near);

} // namespace gravik

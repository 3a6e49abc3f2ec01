// DrawBulgeEdges: a bulged polyline drawn edge by edge as lines and arcs into a sink, the
// way the measuring and picking sinks take DrawBulgePolyline.
#pragma once

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

// Edges 1 .. n - 1, and the closing edge back to vertex 0 when closed. An edge whose start
// vertex has a bulge becomes DrawArc of its arc (centre at z = 0); a straight edge, or one
// whose arc cannot be built (equal points), DrawLine2d. Nothing for a null array or fewer
// than 2 vertices; the width plays no part.
void DrawBulgeEdges(WorldDraw& sink, const PolyVertex* vertices, int count, bool closed);

} // namespace sys

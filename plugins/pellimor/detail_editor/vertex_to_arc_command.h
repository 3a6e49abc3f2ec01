// VertexToArc ("框选夹点转弧"): the one vertex of an outline or a stirrup that lies in the
// selection window (or under the click) becomes an arc through it from the vertex before.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

class BianKuang_TuY;
class GuJin_TuY;

// The index of the one vertex among the first count inside the box widened by 1 on every
// side; -1 when none or more than one lies there.
int SingleVertexInBox(const std::vector<sys::PolyVertex>& vertices, int count, const sys::Bound2d& box);

// The vertex i of a ring (its last vertex joins the first) replaced by the arc from the
// vertex before it through it to the one after: the vertex before takes the arc's bulge (0
// when the three lie on one line) and i is removed.
void ArcThroughRingVertex(std::vector<sys::PolyVertex>& ring, int i);

// The stirrup's or outline's vertex in the box turned into an arc; false when it has fewer
// than three vertices or not exactly one of them lies in the box. A stirrup whose first and
// last vertices coincide is closed and stays so; an open one keeps its ends.
bool StirrupVertexToArc(GuJin_TuY& stirrup, const sys::Bound2d& box);
bool OutlineVertexToArc(BianKuang_TuY& outline, const sys::Bound2d& box);

// The command, on the editor drawing's command thread.
void VertexToArc(sys::QuickDraw* canvas);

} // namespace pellimor

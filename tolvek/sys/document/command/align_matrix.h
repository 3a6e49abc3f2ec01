// The transformation of "Align": what brings an edge onto a line in plan.
#pragma once

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// Sides of the edge's ends closer than this to the line count as on it.
inline constexpr double kAlignTolerance = 0.001;

// The matrix that puts the edge (q0, q1) onto the line through l0 and l1: a shift along the
// line's normal for an edge parallel to it; otherwise a turn about the pivot (the crossing
// point when the edge crosses the line, else the end nearer to the line) that makes the
// edge parallel, then the shift that puts the pivot on the line. False (matrix unchanged)
// when both ends already lie on the line.
bool AlignMatrix(const Point2d& l0, const Point2d& l1, const Point2d& q0, const Point2d& q1, Matrix44& out);

} // namespace sys

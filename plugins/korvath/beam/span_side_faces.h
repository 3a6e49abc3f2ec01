// The upright faces of a level span along its two offset lines, arcs as curved walls, and
// its two end quads: shared by the span's solid and the curved middle of its joint-zone pieces.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace korvath {

class SolidModel;

// The end quad from p to q, from top to bottom, kind 3.
void AddCapQuad(SolidModel& solid, const sys::Point2d& p, const sys::Point2d& q, double top, double bottom);
// The side faces along one offset line, facing away from the span: side 0 the left line,
// 1 the right one (offset lines run with the centre line).
void AddOffsetLineSides(SolidModel& solid, const std::vector<sys::PolyVertex>& line, int side, double top,
                        double bottom, int height);
// Both sides and the two end quads.
void AddArcSpanSides(SolidModel& solid, double top, double bottom, const std::vector<sys::PolyVertex>& left,
                     const std::vector<sys::PolyVertex>& right, int height);

} // namespace korvath

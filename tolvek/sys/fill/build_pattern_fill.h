// sys::BuildPatternFill: the hatch or solid fill of a closed 2D polygon, computed once into a
// sys::PatternFill.
#pragma once

#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// Frees the fill, then fills it from the closed polygon (the last point joins the first):
// types 1, 2, 3 hatches and 4, 5, 6 honeycomb patterns, as segment pairs whose pattern
// becomes the type (it stays 0 when no segment was made); any other type a solid fill, as
// triangles whose pattern is 0 so that the drawing sink takes them as triangles. A spacing
// below 1 is taken as 1. Fewer than 3 points give nothing.
void BuildPatternFill(PatternFill& fill, const Point2d* polygon, int n, int type, double spacing);

} // namespace sys

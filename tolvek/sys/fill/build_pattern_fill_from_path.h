// sys::BuildPatternFillFromPath: the pattern fill of a closed path whose edges may be arcs
// (bulges), as members keep their outlines.
#pragma once

#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

// The closed path cut into chords (TessellateBulgePolyline), then BuildPatternFill with the
// pattern and spacing; a path that gives no points leaves the fill as it was.
void BuildPatternFillFromPath(PatternFill& fill, const PolyVertex* path, int count, int pattern, double spacing);

} // namespace sys

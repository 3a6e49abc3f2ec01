// How far a located point lies from the start of its span, along the centre line.
#pragma once

#include "plugins/korvath/beam/zrd_foucs.h"

namespace korvath {

// The lengths of the segments before the location's segment plus the distance along it,
// each rounded to whole millimetres; arcs count with their arc length.
int DistanceFromSpanStart(const BeamSpanModel& span, const BeamLocation& location);

} // namespace korvath

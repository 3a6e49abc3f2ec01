// The stretches of base line against which the stirrup labels are counted: the dense end
// zones measured by their nominal length from the span's ends, the middle zones their own
// lines drawn in by half a spacing at each end.
#pragma once

#include <vector>

#include "plugins/korvath/editor/stirrup_zone_geometry.h"

namespace korvath {

// Nominal length of zone i: its length when it has no count, else (count - 1) spacings plus
// 50 for an end zone measured from its own end of the span, or plus one spacing otherwise.
int NominalZoneLength(const ShapeStirrupZone& zone, bool fromSpanEnd);

// One piece per zone, in zone order; a zone none of the rules reaches gets an empty piece.
std::vector<Polyline2d> StirrupLabelPieces(const std::vector<ShapeStirrupZone>& zones,
                                           const std::vector<Polyline2d>& zoneLines, const Polyline2d& baseLine);

} // namespace korvath

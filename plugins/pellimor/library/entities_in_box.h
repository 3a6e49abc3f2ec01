// The imported geometry that belongs to one detail: what lies in its frame, or also what
// crosses the frame's sides.
#pragma once

#include <vector>

#include "plugins/pellimor/library/bar_clusters.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {

// Appends to out, in list order, the circles whose centre, the lines with an end and the
// polylines with a vertex strictly inside the frame grown by tolerance (points moved by
// offset). With allowCrossing also the lines and polylines with an edge (a closed
// polyline's closing edge too) crossing or touching one of the frame's sides. Other kinds
// are never taken.
void CollectEntitiesInBox(const DetailFrame& frame, const std::vector<const sys::CadEntity*>& entities,
                          std::vector<const sys::CadEntity*>& out, bool allowCrossing, double tolerance,
                          const sys::Matrix44& offset);

} // namespace pellimor

// On a floor plan a column's name stands over a short underline from which a leader runs
// to the column; placing a detail by its name starts at the far end of that leader.
#pragma once

#include <vector>

#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {

// p: the centre of the name text (drawing units, through offset). On true p has moved to
// the leader's far end; on false it is unchanged. Entities are the strokes collected in or
// near box; their points are read through offset.
bool LeaderEndFromName(sys::Point2d& p, const sys::Bound2d& box, const std::vector<const sys::CadEntity*>& entities,
                       const sys::Matrix44& offset);

} // namespace pellimor

// Cuts faces of a solid by a plane into the pieces of the cut line that lie inside the solid.
#pragma once

#include <vector>

#include "plugins/nostrel/calc/bar_hit.h"
#include "tolvek/sys/solid/solid_face.h"

namespace nostrel {

// Appends one segment per pair of crossings along the cut direction (normal × face normal);
// a plane through a vertex is moved 1 mm along its normal first. Gaps of 5 mm or less between
// two pieces are closed.
void CutFacesByPlane(const std::vector<const sys::SolidFace*>& faces, const sys::Point3d& origin,
                     const sys::Point3d& normal, std::vector<BarSegment>& out);

} // namespace nostrel

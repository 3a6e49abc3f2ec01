// JointMarks: where the joints of a bar lie along its polyline, as the short stretches the
// drawings mark.
#pragma once

#include <cstddef>
#include <vector>

#include "plugins/korvath/bars/rebar_joint.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

// One point list per joint along the segments of vertices [first, end): a stretch of the
// joint's length (at least 50) centred on it that turns at most one vertex; a butt weld is a
// single point. The joints' positions count from the joint before.
void JointMarks(const std::vector<sys::Point3d>& vertices, std::size_t first, std::size_t end,
                const std::vector<RebarJoint>& joints, std::vector<std::vector<sys::Point3d>>* marks);

} // namespace korvath

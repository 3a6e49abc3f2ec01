// The spans of one beam along the points the user picked: the path cut where it passes
// through neighbouring members, each piece moved onto the centre line between the beam's
// edge lines and sized by the in-situ text beside it.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Editor;
}

namespace zelmont {

class ZrdMBFouces;

// Replaces the member's spans; true when at least one span was added.
bool BuildSpansAlongPath(ZrdMBFouces* member, const std::vector<std::vector<sys::Point2d>>& paths,
                         sys::Editor* editor);

} // namespace zelmont

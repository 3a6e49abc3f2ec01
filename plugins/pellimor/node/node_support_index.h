// The supports of a floor (columns, walls and beams, by class name) as a calculation run sees
// them: listed once per floor and run, in the floor's list order, and bucketed by plan cells,
// so that each bar end of thousands of nodes looks only at the supports near it.
//
// The index is the process's own and takes no lock: every caller runs on the UI thread or on
// the host's command thread while a command runs.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class HandledObject;
}

namespace pellimor {

// Within a run: the supports of the floor whose plan box holds the point (grown by a
// margin), and those that answer no box, in list order; true. False outside a run.
bool RunNodeSupportsNear(std::uint64_t floorId, const sys::Point2d& point, std::vector<sys::HandledObject*>& out);
// Forgets every floor (a closed project's entities must not be reached).
void ClearNodeSupportIndex();

} // namespace pellimor

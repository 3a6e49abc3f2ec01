// Cleans and orients a raft outline as it is set: vertices closer than 49 mm to their
// predecessor are dropped and the outline is made counter-clockwise.
#pragma once

#include <vector>

#include "plugins/nostrel/raft/raft_outline_vertex.h"

namespace nostrel {

void OrientOutline(std::vector<RaftOutlineVertex>& outline);

} // namespace nostrel

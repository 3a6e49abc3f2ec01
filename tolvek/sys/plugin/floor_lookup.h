// The floor object that a member's block id names, looked up in the open document.
#pragma once

#include <cstdint>

namespace sys {

class HandledObject;

// Null without an open database, for id 0, or for an id that names nothing: the callers then
// take the project's values in the floor's place.
HandledObject* FloorOfId(std::uint64_t floorId);

// The same, except that id 0 stands for the floor being edited.
HandledObject* FloorOfIdOrCurrent(std::uint64_t floorId);

} // namespace sys

// A floor's name, storey height and bottom elevation as the host's floor object answers them.
#pragma once

#include <string>

namespace sys {

class HandledObject;

// false for no floor. Each value goes only where a pointer is given; the name is read into the
// floor's own capacity (255 units and the terminator), so that it is neither cut nor overruns.
bool ReadFloorInfo(const HandledObject* floor, std::wstring* name, int* storeyHeight, int* bottomElevation);

} // namespace sys

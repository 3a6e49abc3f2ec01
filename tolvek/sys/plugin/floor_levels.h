// A floor's storey height and bottom elevation, read as the host's floor object answers them.
#pragma once

namespace sys {

class HandledObject;

// The floor keeps the storey height in 16 signed bits (property 2); 0 for no floor.
int FloorStoreyHeight(const HandledObject* floor);

// The bottom elevation (property 3, 32 bits); 0 for no floor.
int FloorBottomElevation(const HandledObject* floor);

} // namespace sys

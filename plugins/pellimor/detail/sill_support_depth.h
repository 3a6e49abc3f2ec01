// The depth of the slab drawn under a door sill in its detail, which the sill's support
// search also reports when it finds no support and the door-sill dimension chain shows as its
// base slab. One value for the module; only the layout painter changes it, for the time of
// one painting.
#pragma once

namespace pellimor {

inline constexpr int kDefaultSillSupportDepth = 200;

int SillSupportDepth();
void SetSillSupportDepth(int depth);

} // namespace pellimor

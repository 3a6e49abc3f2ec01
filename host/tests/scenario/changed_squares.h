// The finder's bookkeeping of what changed between two screenshots, in squares of the
// screen: which windows of a text's size a kept answer must look at again.
#pragma once

#include <vector>

namespace scenario {

// The squares (tilesX x tilesY, each `tile` pixels wide, rows top first) holding the top left
// corner of some window of windowWidth x windowHeight pixels that covers a changed square:
// those windows alone can score otherwise than they did. A window whose corner lies left of
// or above a change reaches it too, as far as its size carries.
std::vector<unsigned char> CornersTouchingChange(const std::vector<unsigned char>& changed, int tilesX,
                                                 int tilesY, int tile, int windowWidth, int windowHeight);

} // namespace scenario

// The plan drawing of a footing block that the isolated footing and the pile cap make alike:
// its outlines, and the dimensions of its second tier that retype it in place.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/foundation/footing_block.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class WorldDraw;
} // namespace sys

namespace korvath {

// In white, each outline closed (the base first, then the second tier); a sloped block also
// has the four edges from the base corners up to the top platform's.
void DrawFootingBlockOutlines(sys::WorldDraw* draw, const FootingBlock& block,
                              const std::vector<std::vector<sys::Point2d>>& outlines);

// The six dimensions of the second tier's near offset, size and far offset, along the length
// and then along the width, keyed firstKey to firstKey + 5 for the in-place text.
void DrawSecondTierDimensions(sys::WorldDraw* draw, const FootingBlock& block, const std::vector<sys::Point2d>& base,
                              std::uint64_t firstKey);

} // namespace korvath

// Placing a prepared stair by two diagonal corners: the prompts with their live preview, the
// stair's bottom on the beam of the floor below, its flights sized to the storey, and one
// transaction that stores it on the current floor.
#pragma once

#include <cstdint>

namespace mirvale {

class CMirvale;

// The stored stair's id; 0 when nothing was added (a prompt cancelled, Esc, a rise under
// 100 mm or no open document).
std::uint64_t PlaceStairByCorners(CMirvale& stair);

} // namespace mirvale

// The stations along a door member at which copies of one stirrup shape stand.
#pragma once

#include <cstdint>
#include <vector>

namespace pellimor {

// first, first + spacing, … up to length − offset (last); last itself is added when the rest
// beyond the final station is more than half a spacing. A spacing of 0 or less gives no
// stations rather than running for ever.
std::vector<std::int32_t> MenKanStations(std::int32_t first, std::int32_t offset, std::int32_t length,
                                         std::int32_t spacing);

} // namespace pellimor

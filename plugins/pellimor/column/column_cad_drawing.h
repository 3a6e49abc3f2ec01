// The column's bar schedules in the floor's CAD export, and the export option bits the column
// reads from the host's options record.
#pragma once

#include <cstdint>

namespace sys {
class WorldDraw;
}

namespace pellimor {

class CZhuGouJian;

constexpr std::uint32_t kCadDrawColumn = 0x10;
constexpr std::uint32_t kCadDowelSchedule = 0x20;
constexpr std::uint32_t kCadBarSchedule = 0x40;

// Side 0: the continuation bars with a joint and the stirrup sets above the foundation zone;
// side 1: the dowels and the sets in it. Beside the column's first outline: its label, each
// bar group numbered at its bar positions with a row of count, bar and sketch, then the sets.
void DrawColumnSchedule(const CZhuGouJian& column, int side, sys::WorldDraw* draw);

} // namespace pellimor

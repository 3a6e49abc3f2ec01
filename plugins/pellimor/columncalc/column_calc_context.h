// The vertical situation of a column on its floor before its bars are made: its real height
// (a roof line may lower its top; its stirrups may run on through the column above), what it
// stands on, the depth of the beam joint at its top, the beams framing into it and its
// densified end zones. What belongs to the column goes into its section record; the zones
// and the length over which its stirrups are laid are handed back.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/pellimor/column/column_roofs.h"
#include "plugins/pellimor/column/column_zones.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class HandledObject;
}

namespace pellimor {

class CZhuGouJian;

struct ColumnCalcContext {
    // [0] the lower and [1] the upper densified zone, then (not for construction columns) the
    // beam joints over the height and the top joint, floor-relative.
    std::vector<ColumnZone> zones;
    std::int32_t length = 0;
    bool generatesStirrups = true;
};

// Writes the column's topDeduction, densified lengths, support code and roof-line top; false
// when the column below carries its stirrups on through this floor.
bool ComputeColumnCalcContext(CZhuGouJian& column, std::vector<ColumnZone>& zones, std::int32_t& length);

// The column's lower and upper densified lengths for its clear height, by its floor's settings
// and the longest edge of its section.
void SetDenseZoneLengths(CZhuGouJian& column, std::int32_t clearHeight);

// Lowers height to the lowest roof level over a vertex of the column's plan outline.
void LowerColumnTopToRoof(const CZhuGouJian& column, std::int32_t storeyHeight, std::int32_t& height);

} // namespace pellimor

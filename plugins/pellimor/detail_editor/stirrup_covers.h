// The covers a stirrup's legs and ties are measured with on a detail canvas: they depend on
// what the canvas shows (a column, a door sill or lintel, a shaped node).
#pragma once

#include "plugins/pellimor/geometry/stirrup_paths.h"

namespace pellimor {

class DaYang_Quick;

struct StirrupCoverSet {
    SideCovers stirrup; // c1..c4: above, below, left, right
    SideCovers tie;     // c5..c8
};

// Columns (and anchored shaped nodes): the column settings' frame or hidden-column stirrup
// and tie covers; door sill and lintel: the civil-air-defence covers, ties 10 less; shaped
// nodes: the project's node cover, ties 10 less. Without a canvas, as for a column.
StirrupCoverSet StirrupCoversOf(const DaYang_Quick* canvas);

} // namespace pellimor

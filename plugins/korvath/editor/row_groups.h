// How the bars of one row list are grouped into bar entities when written back: a bar of
// position code 6 stands alone, the others join the first group of their row number (side
// bars all join the first group); groups of code 6 come first, the others by row number.
// Also what the write-back does to the beam itself.
#pragma once

#include <vector>

#include "plugins/korvath/editor/bar_row_name.h"

namespace korvath {

struct RowGroupBar {
    int rowNumber = 1;
    int positionCode = 0;
};

// Indices of the bars, group by group, in the order the entities are made.
std::vector<std::vector<int>> GroupRowBars(const std::vector<RowGroupBar>& bars, BarRowCategory category);

// Which kinds of shapes a write-back found on the canvas.
struct WrittenKinds {
    bool top = false;
    bool bottom = false;
    bool side = false;
    bool stirrups = false;
    bool keptDiagonalOrBent = false;
    bool hangers = false;
};

// The beam's colour field becomes 2 when any bar row, stirrup or kept diagonal group was
// written; hanger bars alone leave it.
bool WriteBackSetsColour(const WrittenKinds& kinds);

} // namespace korvath

// The context menu of the beam tables form's grid: which table commands a right click
// offers for the document's table and the grid's selection.
#pragma once

#include <vector>

#include "tolvek/ui/grid/data_grid_view.h"

namespace korvath {

struct BeamTableMenuEntry {
    int command;
    const wchar_t* text;
};

// In menu order; `rows` and `columns` are the grid's counts, `floorStirrupLayout` the
// current floor's stirrup layout (its first two columns are keys in layout 0).
std::vector<BeamTableMenuEntry> BeamTableFormMenu(int tableCode, const ui::DataGridView::Range& selection, int rows,
                                                  int columns, int floorStirrupLayout);

} // namespace korvath

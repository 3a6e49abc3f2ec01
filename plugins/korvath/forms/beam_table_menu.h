// The context menu of the beam settings page's table grid: which table commands a right
// click offers for the grid's document and selection.
#pragma once

#include <vector>

#include "tolvek/ui/grid/data_grid_view.h"

namespace korvath {

class UIBeamTable;

struct TableMenuItem {
    int command;
    const wchar_t* text;
};

// The items in menu order. The raw-material table (table id 41) offers the joint choices in
// its joint columns and no column commands.
std::vector<TableMenuItem> BeamTableMenuItems(UIBeamTable& table, const ui::DataGridView::Range& selection);

} // namespace korvath

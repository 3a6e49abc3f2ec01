// ui::EditSketchCell: opens the sketch of a table's sketch cell in the sketch edit dialog.
#pragma once

#include <vector>

#include "tolvek/ui/sketch/sketch_vertex.h"

namespace ui {

class DataGridView;

// Runs the dialog modally over the grid; on OK the edited vertices replace *vertices (when
// given and the cell held a sketch of two or more vertices). Answers 1 for OK, 0 for Cancel.
int EditSketchCell(DataGridView* grid, int column, int row, std::vector<SketchVertex>* vertices);

} // namespace ui

// The stirrup-count table of a column settings page: the property grid above (or beside) a
// place that shows either the row's schematic or the count table, the table's right-click
// menu, and the menu's commands as they come back to the page.
#pragma once

#include "platform/windows.h"
#include "plugins/pellimor/forms/document_gu_jin_biao.h"
#include "plugins/pellimor/settings/stirrup_count_table.h"
#include "tolvek/ui/control/control.h"
#include "tolvek/ui/control/event_args.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/split/split_container.h"

namespace pellimor {

struct StirrupCountPage {
    ui::SplitContainer& outer;
    ui::SplitContainer& inner;
    ui::Control& grid;
    ui::Control& canvas;
    ui::DataGridView& counts;
    Document_GuJinBiao& countTable;
};

// The grid takes gridPercent of the page, the schematic all of the rest (the table hidden
// until its row is chosen); both table columns columnWidth wide, over the list.
void LayOutStirrupCountPage(const StirrupCountPage& page, int gridPercent, int columnWidth, StirrupCountList* list);
// A right click on the table: its menu at the cursor, the chosen command sent to owner as a
// menu command. Nothing for another button.
void ShowStirrupCountMenu(Document_GuJinBiao& countTable, const ui::MouseEventArgs* args, HWND owner);
// The menu command on the table's selection, the table redrawn; false for another id.
bool RunStirrupCountCommand(ui::DataGridView& counts, Document_GuJinBiao& countTable, WPARAM wParam);

} // namespace pellimor

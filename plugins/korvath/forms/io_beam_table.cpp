/*
 * Default answers for tables without overrides: list untouched, text format 5, cell kind 1.
 */
#include "plugins/korvath/forms/io_beam_table.h"

namespace korvath {

void IOBeamTable::FillDropDown(int, int, ui::ListBox*) {}

int IOBeamTable::GetCellTextFormat(int, int)
{
    return 5;
}

int IOBeamTable::GetCellKind(int, int, int)
{
    return 1;
}

} // namespace korvath

// pellimor::StirrupCountTable: the grid model of a stirrup-count list as both column settings
// pages show it: a row per entry ("@150" or "@100/200", and "-2", "=3" or "+1") and an empty
// last row through which a new entry is typed; the menu's add, delete and clear; and the
// clean-up run before the list is stored.
#pragma once

#include <string>

#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {

class StirrupCountTable {
public:
    static constexpr int kSpacingColumn = 0;
    static constexpr int kCountColumn = 1;

    // The list shown; not owned, set by the page before the grid is used.
    StirrupCountList* list = nullptr;

    int RowCount() const { return (list ? static_cast<int>(list->size()) : 0) + 1; }
    // The header row is -1 and the row-number column -1; the last row is empty.
    std::wstring CellText(int column, int row) const;
    // An edit of the empty last row appends an all-zero entry first; texts that match neither
    // form change nothing else.
    void SetCellText(int column, int row, const std::wstring& text);

    void AddEntry();            // {0, 0, +, @200}
    void DeleteEntry(int row);  // when the row holds an entry
    void ClearEntries();
};

// Later entries with the spacing pair of an earlier one are erased, then "-0" and "+0" entries.
void NormalizeStirrupCountList(StirrupCountList& list);

} // namespace pellimor

// Document_GuJinBiao: a stirrup-count list in a table grid (spacing, count adjustment), an
// empty last row through which an entry is typed, and the grid's right-click menu with its
// three commands. The cell texts and edits are StirrupCountTable's.
#pragma once

#include <array>
#include <vector>

#include "plugins/pellimor/settings/stirrup_count_table.h"
#include "tolvek/ui/grid/data_grid_document.h"

namespace pellimor {

class Document_GuJinBiao final : public ui::DataGridView::Document {
public:
    // The menu's command ids.
    static constexpr int kAddCommand = 1;
    static constexpr int kDeleteCommand = 2;
    static constexpr int kClearCommand = 3;

    int GetColumnCount() override { return 2; }
    int GetRowCount() override { return table.RowCount(); }
    int GetColumnWidth(int column) override;
    int GetRowHeight(int) override { return 30; }
    void SetColumnWidth(int column, int width) override;
    void SetRowHeight(int, int) override {}
    int GetCellKind(int, int) override { return 1; }
    bool GetMergedRange(int, int, ui::DataGridView::Range*) override { return false; }
    int GetCellText(int column, int row, wchar_t* buffer) override;
    bool SetCellText(int column, int row, const wchar_t* text, int length) override;
    int GetCellTextFormat(int, int) override { return 5; }
    int GetCellFont(int, int) override { return 0; }
    bool OnCellDoubleClick(int, int) override { return false; }

    // The list shown, not owned; set before the grid is used.
    void Bind(StirrupCountList* list) { table.list = list; }

    // The menu of a right click at client y: over the rows "添加" and "删除", over the header
    // row "全部删除" and "添加".
    struct MenuItem {
        int command;
        const wchar_t* text;
    };
    std::vector<MenuItem> MenuItems(int y);
    // Runs a menu command; selectedRow is the first row of the grid's selection. False for
    // another id.
    bool RunCommand(int command, int selectedRow);

    std::array<int, 2> widths{200, 200};
    StirrupCountTable table;
};

} // namespace pellimor

// UIBeamTable: the grid document through which a grid shows and edits one beam table. It
// keeps the table as rows of cell texts, row 0 being the table's own header row; every typed
// text is validated and rewritten by the table, and with apply-on-edit the table is rebuilt
// from the cells after every change. Used on the UI thread only.
#pragma once

#include <string>
#include <vector>

#include "plugins/korvath/forms/io_beam_table.h"
#include "tolvek/ui/grid/data_grid_document.h"

namespace korvath {

class UIBeamTable final : public ui::DataGridView::Document {
public:
    using Row = std::vector<std::wstring>;

    // Typed texts are cut to this many characters, shown cell texts to kShownText.
    static constexpr std::size_t kTypedText = 99;
    static constexpr std::size_t kShownText = 100;

    // The table is not owned and must outlive the document; it fills the document at once.
    UIBeamTable(IOBeamTable* table, int tableCode, bool applyOnEdit);

    // ---- the table model of the grid ----
    int GetColumnCount() override;
    int GetRowCount() override;
    int GetColumnWidth(int column) override;
    int GetRowHeight(int row) override;
    void SetColumnWidth(int column, int width) override;
    void SetRowHeight(int row, int height) override;
    int GetCellKind(int column, int row) override;
    bool GetMergedRange(int column, int row, ui::DataGridView::Range* out) override;
    int GetCellText(int column, int row, wchar_t* buffer) override;
    bool SetCellText(int column, int row, const wchar_t* text, int length) override;
    int GetCellTextFormat(int column, int row) override;
    int GetCellFont(int column, int row) override;
    bool OnCellDoubleClick(int column, int row) override;
    int GetCellTextColor(int column, int row) override;
    int GetCellBackColor(int column, int row) override;
    void DrawSketch(ui::SketchDraw* sink, int column, int row, int width, int height) override;
    void SetSketchValue(const wchar_t* text, int column, int row, int tag) override;
    void FillDropDown(int column, int row, ui::ListBox* list) override;
    void OnZoomChanged() override;
    bool PaintCell(ui::GdiPlusHelper* graphics, int column, int row, int width, int height) override;

    // ---- the tables' side ----
    // Without rows, the text split at "\" into its non-empty parts becomes row 0; with rows,
    // every row gets one more empty cell and the header's new cell the text's first part.
    void AppendColumn(const std::wstring& text);
    // A row of as many empty cells as the header row, appended; its index.
    std::size_t AppendRow();

    // Table commands of the form's context menu on the selection (grid coordinates).
    enum Command : int {
        kClear = 1,
        kDefaults = 2,
        kInsertRow = 3,
        kDeleteRow = 4,
        kInsertColumn = 5,
        kDeleteColumn = 6,
        kFillDown = 8,
        kFillUp = 9,
        kFillRight = 10,
        kFillLeft = 11,
        kSetJointType = 7000, // + the joint code 0..6
    };
    void RunCommand(const ui::DataGridView::Range& selection, int command);
    // Drops data rows without a key or without values and, with the extra column, value
    // columns without a title or without values; then rebuilds the table.
    void RemoveEmptyRowsAndColumns(IOBeamTable& table);

    IOBeamTable* Table() const { return table_; }
    int TableCode() const { return tableCode_; }

    // Row 0 is the header row; every row has the header row's number of cells.
    std::vector<Row> cells;
    // 96-DPI pixels, entry k for column k.
    std::vector<int> columnWidths;
    // The width given to a column added by typing.
    int newColumnWidth = 0;
    // The grid shows one more, empty column into which a new column title can be typed.
    bool extraColumn = false;
    bool modified = false;
    // Typed texts in column 0 of a data row are validated by the table too.
    bool validateKeyColumn = false;
    // A copy of the table's enabled flag.
    bool enabled = false;

private:
    bool HeaderHasColumn(int column) const;
    void AfterChange();
    void UpdateOwnerScrollBars();

    IOBeamTable* table_;
    int tableCode_;
    bool applyOnEdit_ = false;
};

} // namespace korvath

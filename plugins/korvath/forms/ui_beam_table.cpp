/*
 * Serves a grid control from rows of cell texts and keeps a rule table in step with them.
 * BuildGrid fills the cells from the table, at construction and for the clear and defaults
 * commands; typed texts and the other commands change the cells, after which AfterChange hands
 * them back through ApplyGrid. Both directions share cells and columnWidths, and row 0 sets the
 * number of columns. Row and column -1 stand for the grid's letter and number strips, and one row
 * past the last is offered for typing a new key.
 */
#include "plugins/korvath/forms/ui_beam_table.h"

#include <algorithm>
#include <cwchar>

#include "plugins/korvath/rules/condition_text.h"
#include "plugins/korvath/rules/joint_type.h"
#include "plugins/korvath/specs/notation_text.h"
#include "tolvek/ui/grid/data_grid_view.h"

namespace korvath {

namespace {

constexpr int kEvenRowColour = 0xEDFFF0;

// Empty parts are dropped: a leading, doubled or trailing backslash adds nothing, and an empty
// text gives no parts, which AppendColumn takes as no column.
std::vector<std::wstring> SplitAtBackslash(const std::wstring& text)
{
    std::vector<std::wstring> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(L'\\', start);
        if (end == std::wstring::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The limit leaves out the terminator, so the buffer needs limit + 1 places, 101 for kShownText. A
// longer text is cut for display only; its cell keeps it whole.
int WriteText(wchar_t* buffer, const std::wstring& text, std::size_t limit)
{
    const std::size_t n = std::min(text.size(), limit);
    std::copy_n(text.data(), n, buffer);
    buffer[n] = L'\0';
    return static_cast<int>(n);
}

} // namespace

UIBeamTable::UIBeamTable(IOBeamTable* table, int tableCode, bool applyOnEdit) : table_(table), tableCode_(tableCode)
{
    if (table_ != nullptr) table_->BuildGrid(*this, IOBeamTable::kFirstBuild);
    // Stays false while BuildGrid runs, so AfterChange could not write half-filled cells back to
    // the table.
    applyOnEdit_ = applyOnEdit;
}

bool UIBeamTable::HeaderHasColumn(int column) const
{
    return !cells.empty() && column >= 0 && static_cast<std::size_t>(column) < cells[0].size();
}

int UIBeamTable::GetColumnCount()
{
    const int extra = extraColumn ? 1 : 0;
    return cells.empty() ? extra : static_cast<int>(cells[0].size()) + extra;
}

int UIBeamTable::GetRowCount()
{
    // One more than the stored rows, even with none, so there is a place to type a new key.
    return static_cast<int>(cells.size()) + 1;
}

int UIBeamTable::GetColumnWidth(int column)
{
    if (column == -1) return 20;
    if (!HeaderHasColumn(column) || static_cast<std::size_t>(column) >= columnWidths.size()) return 30;
    return columnWidths[static_cast<std::size_t>(column)];
}

int UIBeamTable::GetRowHeight(int row)
{
    if (row == -1) return 20;
    return row == 1 ? 30 : 25;
}

void UIBeamTable::SetColumnWidth(int column, int width)
{
    if (HeaderHasColumn(column) && static_cast<std::size_t>(column) < columnWidths.size()) {
        columnWidths[static_cast<std::size_t>(column)] = width;
    }
}

void UIBeamTable::SetRowHeight(int, int) {}

int UIBeamTable::GetCellKind(int column, int row)
{
    return table_ != nullptr ? table_->GetCellKind(column, row, tableCode_) : 1;
}

bool UIBeamTable::GetMergedRange(int, int, ui::DataGridView::Range*)
{
    return false;
}

int UIBeamTable::GetCellText(int column, int row, wchar_t* buffer)
{
    // Tested before the row, so the corner (-1, -1) shows 0.
    if (column == -1) return WriteText(buffer, std::to_wstring(row + 1), kShownText);
    if (row == -1) return WriteText(buffer, std::wstring(1, static_cast<wchar_t>(L'A' + column)), kShownText);
    // The empty last row and the extra column are out of range here and read as empty.
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= cells.size() ||
        static_cast<std::size_t>(column) >= cells[static_cast<std::size_t>(row)].size()) {
        buffer[0] = L'\0';
        return 0;
    }
    return WriteText(buffer, cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)], kShownText);
}

// Row 0 takes titles, column 0 keys and the rest values, each by its own rules. False means the
// cells were left as they were; true means the edit was taken, though the table may have rewritten
// the text or emptied a value.
bool UIBeamTable::SetCellText(int column, int row, const wchar_t* text, int length)
{
    if (text == nullptr || row < 0 || column < 0) return false;
    const std::size_t typed = std::min<std::size_t>(length < 0 ? 0 : static_cast<std::size_t>(length), kTypedText);
    std::wstring value = NormalizeConditionText(std::wstring_view(text, wcsnlen(text, typed)));

    if (row == 0) {
        // A title typed anywhere past the header makes the next column, whatever index was given.
        if (!HeaderHasColumn(column)) {
            const std::size_t before = cells.empty() ? 0 : cells[0].size();
            AppendColumn(value);
            // Widths follow the columns that were made (an empty title makes none).
            const std::size_t after = cells.empty() ? 0 : cells[0].size();
            // Missing widths of the old columns are filled in first, so that the insert position
            // is valid. Going from seven columns to eight puts one width in at index 7.
            columnWidths.resize(std::max(columnWidths.size(), before), newColumnWidth);
            columnWidths.insert(columnWidths.begin() + static_cast<std::ptrdiff_t>(before), after - before,
                                newColumnWidth);
            UpdateOwnerScrollBars();
        } else {
            cells[0][static_cast<std::size_t>(column)] = value;
        }
        modified = true;
        AfterChange();
        return true;
    }

    if (!HeaderHasColumn(column)) return false;
    const std::size_t r = static_cast<std::size_t>(row);
    // A row equal to cells.size() is the empty last one and passes; only the key branch may turn
    // it into a stored row.
    if (r > cells.size()) return false;
    const std::size_t c = static_cast<std::size_t>(column);
    if (column == 0) {
        if (validateKeyColumn && table_ != nullptr) {
            const int n = table_->ValidateCell(value, row, column, tableCode_);
            // The returned length can shorten the text but not lengthen it, and a negative one
            // counts as 0. An empty key is then refused, so typing cannot blank a key.
            value.resize(std::min<std::size_t>(n < 0 ? 0 : static_cast<std::size_t>(n), value.size()));
        }
        if (value.empty()) return false;
        if (r == cells.size()) {
            // A new table row typed into the empty last grid row takes the values of the row
            // above it.
            const std::size_t added = AppendRow();
            cells[added][0] = value;
            // The count includes the new row. With 2 the row above is the header, whose titles
            // must not be copied as values.
            if (cells.size() > 2) {
                const Row& above = cells[added - 1];
                for (std::size_t k = 1; k < cells[added].size() && k < above.size(); ++k) cells[added][k] = above[k];
            }
            UpdateOwnerScrollBars();
        } else {
            cells[r][0] = value;
        }
        modified = true;
        AfterChange();
        return true;
    }

    if (r == cells.size() || c >= cells[r].size()) return false;
    modified = true;
    NormalizeNotationText(value);
    // Without a table the length is 0 and the value is emptied. Unlike a key, an empty result is
    // still stored.
    const int n = table_ != nullptr ? table_->ValidateCell(value, row, column, tableCode_) : 0;
    value.resize(std::min<std::size_t>(n < 0 ? 0 : static_cast<std::size_t>(n), value.size()));
    cells[r][c] = value;
    AfterChange();
    return true;
}

int UIBeamTable::GetCellTextFormat(int column, int row)
{
    return table_ != nullptr ? table_->GetCellTextFormat(column, row) : 5;
}

int UIBeamTable::GetCellFont(int, int)
{
    // The grid's font 0 is its own; the first call adds the rebar-symbol font and 宋体.
    if (owner != nullptr && owner->GetLastFontIndex() == 0) {
        owner->AddFont(L"DODI", 9.0f, 0);
        owner->AddFont(L"宋体", 9.0f, 0);
    }
    return 2;
}

bool UIBeamTable::OnCellDoubleClick(int, int)
{
    return false;
}

int UIBeamTable::GetCellTextColor(int, int)
{
    return 0;
}

int UIBeamTable::GetCellBackColor(int, int row)
{
    return row >= 0 && row % 2 == 0 ? kEvenRowColour : 0;
}

void UIBeamTable::DrawSketch(ui::SketchDraw*, int, int, int, int) {}

void UIBeamTable::SetSketchValue(const wchar_t*, int, int, int) {}

void UIBeamTable::FillDropDown(int column, int row, ui::ListBox* list)
{
    if (table_ != nullptr) table_->FillDropDown(column, row, list);
}

void UIBeamTable::OnZoomChanged() {}

bool UIBeamTable::PaintCell(ui::GdiPlusHelper*, int, int, int, int)
{
    return false;
}

void UIBeamTable::AppendColumn(const std::wstring& text)
{
    const std::vector<std::wstring> parts = SplitAtBackslash(text);
    if (parts.empty()) return;
    if (cells.empty()) {
        cells.push_back(parts);
        return;
    }
    // Each row grows along with the header so that all keep its length; of A\B only A becomes the
    // title.
    for (Row& row : cells) row.emplace_back();
    cells[0].back() = parts[0];
}

std::size_t UIBeamTable::AppendRow()
{
    // With no rows yet the new one has no cells and becomes row 0, so a header has to be in place
    // before data rows are added.
    cells.emplace_back(cells.empty() ? 0 : cells[0].size());
    return cells.size() - 1;
}

// Marks the document modified and runs AfterChange even for a command that is refused. Sizes are
// read before anything changes, and a selection count below 1 counts as 1. Inserting and deleting
// act on the first selected row or column alone.
void UIBeamTable::RunCommand(const ui::DataGridView::Range& selection, int command)
{
    modified = true;
    const int rowCount = static_cast<int>(cells.size());
    const int columnCount = cells.empty() ? 0 : static_cast<int>(cells[0].size());
    const int firstRow = selection.firstRow;
    const int lastRow = selection.firstRow + std::max(selection.rowCount, 1) - 1;
    const int firstColumn = selection.firstColumn;
    const int lastColumn = selection.firstColumn + std::max(selection.columnCount, 1) - 1;
    auto at = [this](int row, int column) -> std::wstring& {
        return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    };

    if (command == kClear || command == kDefaults) {
        // TwistTableGrid's BuildGrid appends its header and rows, so the old cells must be gone
        // first.
        cells.clear();
        columnWidths.clear();
        if (table_ != nullptr) table_->BuildGrid(*this, command);
    } else if (command == kInsertRow) {
        // The header row stays first: an empty row put before it would be taken as the
        // table's header when the grid is applied, and the header's texts would be lost.
        const int at_ = std::clamp(firstRow, 1, std::max(rowCount, 1));
        // With four rows, a selection at row 0 inserts at 1 and one at row 9 inserts at 4, after
        // the last.
        if (!cells.empty()) cells.insert(cells.begin() + at_, Row(cells[0].size()));
    } else if (command == kDeleteRow) {
        if (firstRow >= 1 && firstRow < rowCount) cells.erase(cells.begin() + firstRow);
    } else if (command == kInsertColumn) {
        if (firstColumn >= 0 && firstColumn <= columnCount && !cells.empty()) {
            // A firstColumn equal to the column count appends; a shorter row takes the cell at its
            // own end.
            for (Row& row : cells) row.insert(row.begin() + std::min<std::ptrdiff_t>(firstColumn, std::ssize(row)), std::wstring());
            const auto w = std::min<std::ptrdiff_t>(firstColumn, std::ssize(columnWidths));
            columnWidths.insert(columnWidths.begin() + w, newColumnWidth);
        }
    } else if (command == kDeleteColumn) {
        if (firstColumn >= 0 && firstColumn < columnCount) {
            for (Row& row : cells) {
                if (firstColumn < std::ssize(row)) row.erase(row.begin() + firstColumn);
            }
            if (firstColumn < std::ssize(columnWidths)) columnWidths.erase(columnWidths.begin() + firstColumn);
        }
    } else if (command == kFillDown || command == kFillUp) {
        // Column 0 holds the keys, and a fill that starts there is dropped as a whole.
        if (firstColumn > 0 && firstRow >= 0 && firstRow < rowCount) {
            const int source = command == kFillDown ? firstRow : std::min(lastRow, rowCount - 1);
            for (int c = firstColumn; c <= lastColumn && c < columnCount; ++c) {
                const std::wstring text = at(source, c);
                for (int r = firstRow; r <= lastRow && r < rowCount; ++r) at(r, c) = text;
            }
        }
    } else if (command == kFillRight || command == kFillLeft) {
        if (firstColumn >= 0 && firstColumn < columnCount) {
            const int source = command == kFillRight ? firstColumn : std::min(lastColumn, columnCount - 1);
            for (int r = std::max(firstRow, 0); r <= lastRow && r < rowCount; ++r) {
                const std::wstring text = at(r, source);
                // Column 0 may be the source of a fill to the right but is not written.
                for (int c = std::max(firstColumn, 1); c <= lastColumn && c < columnCount; ++c) at(r, c) = text;
            }
        }
    } else if (command >= kSetJointType && command <= kSetJointType + 6) {
        const std::wstring name(JointTypeName(command - kSetJointType));
        for (int r = std::max(firstRow, 0); r <= lastRow && r < rowCount; ++r) {
            for (int c = std::max(firstColumn, 0); c <= lastColumn && c < columnCount - 1; ++c) at(r, c) = name;
        }
    }
    AfterChange();
    if (owner != nullptr) {
        owner->Invalidate();
        owner->UpdateScrollBars();
    }
}

// Rows go before columns, so a column whose values all stood in dropped rows counts as empty too.
// The table is then rebuilt whatever the apply-on-edit setting.
void UIBeamTable::RemoveEmptyRowsAndColumns(IOBeamTable& table)
{
    if (!cells.empty()) {
        auto emptyRow = [](const Row& row) {
            return row.empty() || row[0].empty() ||
                   std::all_of(row.begin() + 1, row.end(), [](const std::wstring& s) { return s.empty(); });
        };
        cells.erase(std::remove_if(cells.begin() + 1, cells.end(), emptyRow), cells.end());
        if (extraColumn) {
            // Runs from the last column down to 1, so an erase does not shift columns still to be
            // visited and column 0 stays. Four columns are visited as 3, 2, 1.
            for (std::size_t c = cells[0].size(); c-- > 1;) {
                bool empty = cells[0][c].empty();
                if (!empty) {
                    // A title alone does not keep a column: with no data rows left, only column 0
                    // remains.
                    empty = true;
                    for (std::size_t r = 1; r < cells.size(); ++r) {
                        if (c < cells[r].size() && !cells[r][c].empty()) empty = false;
                    }
                }
                if (!empty) continue;
                for (Row& row : cells) {
                    if (c < row.size()) row.erase(row.begin() + static_cast<std::ptrdiff_t>(c));
                }
                if (c < columnWidths.size()) columnWidths.erase(columnWidths.begin() + static_cast<std::ptrdiff_t>(c));
            }
        }
    }
    table.ApplyGrid(*this);
}

void UIBeamTable::AfterChange()
{
    // With apply-on-edit off, changes stay in the cells until ApplyGrid is called another way, as
    // RemoveEmptyRowsAndColumns does.
    if (applyOnEdit_ && table_ != nullptr) table_->ApplyGrid(*this);
}

void UIBeamTable::UpdateOwnerScrollBars()
{
    if (owner != nullptr) owner->UpdateScrollBars();
}

} // namespace korvath

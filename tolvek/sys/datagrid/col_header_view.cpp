// sys::DataGridView::ColHeaderView: painting of the column header (which records the last
// column painted and in view), its borders, column selection and width drags.
#include "tolvek/sys/datagrid/col_header_view.h"

#include <algorithm>

#include "tolvek/sys/datagrid/adjustment_width.h"
#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"
#include "tolvek/sys/datagrid/grid_document.h"
#include "tolvek/sys/datagrid/text_buffer.h"

namespace sys {

void DataGridView::ColHeaderView::Paint(DataGridViewD2DRenderer* renderer) {
    Document* document = grid_.document_;
    if (!document) return;
    const float y = grid_.ShownTitleHeight();
    const float h0 = static_cast<float>(document->GetRowHeight(-1));
    const float viewWidth = renderer->ViewWidth();
    const int columns = document->GetColumnCount();
    const Range& selection = grid_.selection_;
    // A selection covering all rows gets its own header gradient, apart from columns only partly
    // selected.
    const bool allRows = selection.rowCount == document->GetRowCount();
    float x = grid_.RowHeaderWidth();
    bool pastEdge = false; // the loop ended on a column that starts at or past the right edge
    TextBuffer text;
    // Starts at the first scrolled-in column, so x begins at the right edge of the row header.
    for (int i = std::max(0, grid_.first_.column); i < columns; ++i) {
        const float wi = static_cast<float>(document->GetColumnWidth(i));
        const bool selected = i >= selection.firstColumn && i <= selection.LastColumn();
        if (!selected)
            renderer->SetGradient(x, y, wi, h0, 0xFFFFFF, 0xE6E6FA);
        else if (allRows)
            renderer->SetGradient(x, y, wi, h0, 0xFAFAD2, 0xDAA520);
        else
            renderer->SetGradient(x, y, wi, h0, 0xF5F5F5, 0xFFFACD);
        renderer->FillRect(x, y, wi, h0);
        text.Reset();
        document->GetCellText(i, -1, &text);
        if (text.Length() > 0 && wi > 0) {
            renderer->SetColor(document->GetCellTextColor(i, -1));
            renderer->DrawTextInBox(text.Text(), text.Length(), x, y, wi, h0, document->GetCellFont(i, -1),
                                    kAlignCentre);
        }
        renderer->SetColor(0xB0C4DE);
        renderer->DrawLine(x, y, x, y + h0, -1.0f);
        renderer->DrawLine(x, y, x + wi, y, -1.0f);
        // Overwritten for each column, so both end on the last one painted. BorderAt uses
        // lastPainted_ as its loop limit.
        grid_.lastPainted_.column = i;
        grid_.lastInView_.column = i;
        // Tested after painting, so the column at the edge still counts as painted. With a row
        // header of 40, columns of 100 and a view of 240, column 2 starts at 240: lastPainted_
        // becomes 2 and lastInView_ drops back to 1.
        if (x >= viewWidth) { // this column starts at or past the right edge
            pastEdge = true;
            break;
        }
        x += wi;
    }
    // The loop draws left borders only; this one closes the last column on its right.
    if (x <= viewWidth) {
        renderer->SetColor(0xB0C4DE);
        renderer->DrawLine(x, y, x, y + h0, -1.0f);
    }
    // A column that starts exactly at the right edge shows nothing of itself: it is not in
    // view, or the thumb and the keyboard could never bring it in.
    if (x > viewWidth || pastEdge) --grid_.lastInView_.column;
}

// Adds up the widths from the first scrolled-in column and goes on after a hit, so a later border
// at the same place wins. With a row header of 40, widths 80, 0, 60 and x = 118, columns 0 and 1
// both end at 120 and the result is 1, which lets a column of width 0 be dragged open again.
int DataGridView::ColHeaderView::BorderAt(float x, float* border) const {
    const float w0 = grid_.RowHeaderWidth();
    if (x <= w0 || !grid_.document_) return -1;
    int found = -1;
    float edge = w0;
    for (int i = std::max(0, grid_.first_.column); i <= grid_.lastPainted_.column; ++i) {
        edge += static_cast<float>(grid_.document_->GetColumnWidth(i));
        if (x < edge + 5) {
            if (x > edge - 5) {
                found = i;
                if (border) *border = edge;
            } else {
                // Borders further on lie no further left, so none of them can match.
                break;
            }
        }
    }
    return found;
}

void DataGridView::ColHeaderView::OnMouseDown(int button, float x, float) {
    Document* document = grid_.document_;
    if (button != 1 || !document) return;
    float border = 0;
    // Borders are tried before columns, as a point near a border also lies within a column.
    const int index = BorderAt(x, &border);
    if (index >= 0) {
        grid_.adjustmentWidth_->Begin(true, border, x, index);
        return;
    }
    const int column = grid_.ColumnAt(x);
    // Set before the column is checked, so a press beside the columns also makes this the active
    // view, with the selection unchanged.
    grid_.activeView_ = this;
    if (column < 0) return;
    grid_.selection_ = MakeRange(column, 0, 1, document->GetRowCount());
    // This cell is the fixed end from which OnMouseMove stretches the selection.
    grid_.current_ = CellPos::At(column, 0);
    grid_.Refresh();
}

void DataGridView::ColHeaderView::OnMouseMove(int keyFlags, float x, float) {
    // An exact comparison: a move with Shift, Ctrl or another button held as well is ignored.
    if (keyFlags != MK_LBUTTON || !grid_.document_ || grid_.current_.IsNone()) return;
    const int column = grid_.ColumnAt(x);
    if (column < 0) return;
    Range grown = grid_.selection_;
    // The span runs between the pressed column and the one under the mouse, in either direction:
    // pressed at 4 and moved to 2, it starts at 2 and counts 3. The rows stay as the press set
    // them.
    grown.firstColumn = std::min(column, grid_.current_.column);
    grown.columnCount = std::max(column, grid_.current_.column) - grown.firstColumn + 1;
    // Moves within the same column cause no repaint.
    if (grown.Equals(grid_.selection_)) return;
    grid_.selection_ = grown;
    grid_.Refresh();
}

} // namespace sys

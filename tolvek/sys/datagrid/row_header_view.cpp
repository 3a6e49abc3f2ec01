// sys::DataGridView::RowHeaderView: painting of the row header (which records the last row
// painted and in view), its borders, row selection and height drags.
#include "tolvek/sys/datagrid/row_header_view.h"

#include <algorithm>

#include "tolvek/sys/datagrid/adjustment_width.h"
#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"
#include "tolvek/sys/datagrid/grid_document.h"
#include "tolvek/sys/datagrid/text_buffer.h"

namespace sys {

// Paints the row header from the first visible row downwards and turns presses and drags on it
// into row selections or height drags. Painting also records the last row painted and the last one
// wholly in view; BorderAt walks only up to that painted row, so hit-testing relies on an earlier
// paint. A press stores the selection and the current cell, and later moves stretch the selection
// from that cell's row.
void DataGridView::RowHeaderView::Paint(DataGridViewD2DRenderer* renderer) {
    Document* document = grid_.document_;
    if (!document) return;
    const float w0 = grid_.RowHeaderWidth();
    // Without a row header nothing is drawn, but the rows that fit are still recorded: the
    // selection, the editors, the borders and the scrolling all rely on them.
    const bool draw = w0 > 0;
    const float viewHeight = renderer->ViewHeight();
    const int rows = document->GetRowCount();
    const Range& selection = grid_.selection_;
    // A selection across all columns, such as a press here makes, gets the stronger of the two
    // highlight colours.
    const bool allColumns = selection.columnCount == document->GetColumnCount();
    float y = grid_.HeaderBandHeight();
    TextBuffer text;
    for (int i = std::max(0, grid_.first_.row); i < rows; ++i) {
        const float hi = static_cast<float>(document->GetRowHeight(i));
        if (draw) {
            const bool selected = i >= selection.firstRow && i <= selection.LastRow();
            std::uint32_t colour = 0;
            if (!selected) {
                colour = document->GetCellBackColor(-1, i);
                if (colour == 0) colour = 0xF0F8FF;
            } else {
                colour = allColumns ? 0xEEE8AA : 0xFFFACD;
            }
            renderer->SetColor(colour);
            renderer->FillRect(0, y, w0, hi);
            text.Reset();
            document->GetCellText(-1, i, &text);
            if (text.Length() > 0) {
                renderer->SetColor(document->GetCellTextColor(-1, i));
                renderer->DrawTextInBox(text.Text(), text.Length(), 0, y, w0, hi,
                                        document->GetCellFont(-1, i), kAlignCentre);
            }
            renderer->SetColor(0xB0C4DE);
            renderer->DrawLine(0, y, w0, y, -1.0f);
        }
        grid_.lastPainted_.row = i;
        grid_.lastInView_.row = i;
        y += hi;
        // The row that reaches the bottom edge is painted and recorded before the loop ends, even
        // when it is cut off.
        if (y >= viewHeight) break;
    }
    if (y <= viewHeight) {
        if (draw) {
            renderer->SetColor(0xB0C4DE);
            renderer->DrawLine(0, y, w0, y, -1.0f);
        }
    } else {
        // The last row is cut off, so it was painted but is not wholly in view. With rows of 24
        // from y = 24 in a view of 80, row 2 ends at 96: lastPainted_ stays 2 and lastInView_
        // becomes 1.
        --grid_.lastInView_.row;
    }
}

int DataGridView::RowHeaderView::BorderAt(float y, float* border) const {
    const float top = grid_.HeaderBandHeight();
    if (y <= top || !grid_.document_) return -1;
    int found = -1;
    float edge = top;
    for (int i = std::max(0, grid_.first_.row); i <= grid_.lastPainted_.row; ++i) {
        edge += static_cast<float>(grid_.document_->GetRowHeight(i));
        // A hit does not end the walk, so a row of height 0 wins over the row above that shares
        // its border and can be dragged open again. Edges only move down, so the first one 5 or
        // more below y ends it.
        if (y < edge + 5) {
            if (y > edge - 5) {
                found = i;
                if (border) *border = edge;
            } else {
                break;
            }
        }
    }
    return found;
}

void DataGridView::RowHeaderView::OnMouseDown(int button, float, float y) {
    Document* document = grid_.document_;
    if (button != 1 || !document) return;
    float border = 0;
    const int index = BorderAt(y, &border);
    // Borders come before rows: a press near one starts the drag and leaves the selection and the
    // active view as they were.
    if (index >= 0) {
        grid_.adjustmentWidth_->Begin(false, border, y, index);
        return;
    }
    const int row = grid_.RowAt(y);
    grid_.activeView_ = this;
    if (row < 0) return;
    grid_.selection_ = MakeRange(0, row, document->GetColumnCount(), 1);
    // The current row is the fixed end from which OnMouseMove stretches the selection.
    grid_.current_ = CellPos::At(0, row);
    grid_.Refresh();
}

void DataGridView::RowHeaderView::OnMouseMove(int keyFlags, float, float y) {
    // The comparison is exact, so a move with Ctrl, Shift or another button also held selects
    // nothing.
    if (keyFlags != MK_LBUTTON || !grid_.document_ || grid_.current_.IsNone()) return;
    const int row = grid_.RowAt(y);
    if (row < 0) return;
    Range grown = grid_.selection_;
    // Works in both directions: pressed on row 5 and dragged to row 2, the span starts at 2 and
    // has 5 - 2 + 1 = 4 rows. The columns stay as the press set them.
    grown.firstRow = std::min(row, grid_.current_.row);
    grown.rowCount = std::max(row, grid_.current_.row) - grown.firstRow + 1;
    if (grown.Equals(grid_.selection_)) return;
    grid_.selection_ = grown;
    grid_.Refresh();
}

} // namespace sys

// sys::DataGridView::DataView: painting of the cells and merged blocks, and the cells' mouse
// input: selection by press and drag, editing by double click.
#include "tolvek/sys/datagrid/data_view.h"

#include <algorithm>

#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"
#include "tolvek/sys/datagrid/edit_view.h"
#include "tolvek/sys/datagrid/grid_document.h"
#include "tolvek/sys/datagrid/text_buffer.h"

namespace sys {

// Walks the visible cells from the first scrolled-to row and column, adding up heights and widths
// to place each one. PaintCell draws a cell's top and left lines, so the right edge of each row
// and the bottom edge of the last one are closed here.
void DataGridView::DataView::Paint(DataGridViewD2DRenderer* renderer) {
    Document* document = grid_.document_;
    // Cleared before the document check, so a paint in which no cell shows the glyph leaves
    // GlyphRect() at zero size. PaintCell fills it in again during the same paint.
    glyph_ = {0, 0, 0, 0};
    if (!document) return;
    const float w0 = grid_.RowHeaderWidth();
    const float viewWidth = renderer->ViewWidth();
    const float viewHeight = renderer->ViewHeight();
    const int rows = document->GetRowCount();
    const int columns = document->GetColumnCount();
    const int firstColumn = std::max(0, grid_.first_.column);
    float y = grid_.HeaderBandHeight();
    float x = w0;
    for (int i = std::max(0, grid_.first_.row); i < rows; ++i) {
        const float hi = static_cast<float>(document->GetRowHeight(i));
        x = w0;
        for (int j = firstColumn; j < columns; ++j) {
            const float wj = static_cast<float>(document->GetColumnWidth(j));
            PaintCell(renderer, j, i, x, y, wj, hi);
            x += wj;
            // The column that crosses the view's right edge is still painted; the next is not.
            // With a row header of 40, columns of 100 and a view of 150, x goes 40, 140, 240 and
            // stops.
            if (x >= viewWidth) break;
        }
        // Closes the row on the right. When the columns run past the view, as in 240 against 150,
        // the edge is out of sight and no line is drawn.
        if (x <= viewWidth) {
            renderer->SetColor(0xB0C4DE);
            renderer->DrawLine(x, y, x, y + hi, -1.0f);
        }
        y += hi;
        if (y >= viewHeight) break;
    }
    if (y <= viewHeight) {
        // x still equals the start when no row was painted or the columns add no width. Their
        // widths are then summed here, so that a grid without rows still gets a line under its
        // column headers.
        if (x == w0) {
            for (int j = firstColumn; j < columns && x < viewWidth; ++j)
                x += static_cast<float>(document->GetColumnWidth(j));
        }
        renderer->SetColor(0xB0C4DE);
        renderer->DrawLine(w0, y, x, y, -1.0f);
    }
}

// Paints one cell. In a merged block the top-left visible cell paints the content for the whole
// block, while the other cells add at most their part of the block's outer lines.
void DataGridView::DataView::PaintCell(DataGridViewD2DRenderer* renderer, int column, int row, float x,
                                       float y, float w, float h) {
    Document* document = grid_.document_;
    const int flags = document->GetCellFlags(column, row);
    // A cell with no flags gets nothing at all, not even its grid lines.
    if (flags == 0) return;
    float left = x, top = y, right = x + w, bottom = y + h;
    bool topLine = true, leftLine = true;
    bool content = true;
    Range block;
    if (grid_.MergedBlock(column, row, block)) {
        // The block's first cell may be scrolled out, so its first visible column and row stand in
        // for it. The top line goes to cells in that row and the left line to cells in that
        // column, which keeps lines out of the block's inside.
        const int fc = std::max(block.firstColumn, grid_.first_.column);
        const int fr = std::max(block.firstRow, grid_.first_.row);
        topLine = row == fr;
        leftLine = column == fc;
        if (column != fc || row != fr) {
            content = false;
        } else {
            // The block's content is drawn once, by its top-left visible cell, over the
            // whole block, also where part of it is scrolled out.
            top = y - grid_.RowSpan(block.firstRow, fr);
            bottom = y + h + grid_.RowSpan(fr + 1, block.LastRow() + 1);
            left = x - grid_.ColumnSpan(block.firstColumn, fc);
            right = x + w + grid_.ColumnSpan(fc + 1, block.LastColumn() + 1);
            // From here on the cell is the block's first one, whose text, colours, font and flags
            // stand for the block. x, y, w and h stay those of the visible cell.
            column = block.firstColumn;
            row = block.firstRow;
        }
    }
    if (content) {
        const EditView& editor = *grid_.editView_;
        if (grid_.activeView_ == &editor && editor.EditRange().Contains(column, row))
            return; // the editor paints it
        const std::uint32_t back = document->GetCellBackColor(column, row);
        if (back != 0 && back != 0xFFFFFF) {
            renderer->SetColor(back);
            renderer->FillRect(x, y, right - x, bottom - y);
        }
        // The text box can start left of or above (x, y) when the block is partly scrolled out.
        // The clip keeps that part off the headers, and it must be popped again before the lines
        // are drawn.
        renderer->PushClip(x, y, right - x, bottom - y);
        if (flags & kPaintedCell) {
            document->PaintCell(renderer, column, row, w, h);
        } else if (flags & kTextCell) {
            TextBuffer text;
            document->GetCellText(column, row, &text);
            if (text.Length() > 0) {
                renderer->SetColor(document->GetCellTextColor(column, row));
                renderer->DrawTextInBox(text.Text(), text.Length(), left + 1, top, right - left - 2,
                                        bottom - top, document->GetCellFont(column, row),
                                        document->GetCellAlignment(column, row));
            }
            if ((flags & kDropDownCell) && grid_.current_ == CellPos::At(column, row)) {
                // The glyph is a square of a third of the smaller side, at most 15, set 2 units in
                // from the bottom right corner. A box of 90 by 24 gives min(8, 30, 15) = 8.
                const float b = std::min({(bottom - top) / 3, (right - left) / 3, 15.0f});
                glyph_ = {right - b - 2, bottom - b - 2, b, b};
                renderer->DrawDropDownGlyph(glyph_.left, glyph_.top, b, b);
            }
        }
        renderer->PopClip();
    }
    renderer->SetColor(0xB0C4DE);
    if (topLine) renderer->DrawLine(x, y, x + w, y, -1.0f);
    if (leftLine) renderer->DrawLine(x, y, x, y + h, -1.0f);
}

void DataGridView::DataView::OnMouseDown(int button, float x, float y) {
    if (button != 1 || !grid_.document_) return;
    const int column = grid_.ColumnAt(x);
    const int row = grid_.RowAt(y);
    if (column < 0 || row < 0) return;
    const Range block = grid_.BlockOf(column, row);
    // A press on what is already the whole selection changes nothing and skips the repaint.
    if (block.Equals(grid_.selection_)) return;
    grid_.selection_ = block;
    // The current cell is the block's first one. OnMouseMove spans its drags from here, and
    // PaintCell compares against the same cell for the drop-down glyph.
    grid_.current_ = CellPos::At(block.firstColumn, block.firstRow);
    grid_.activeView_ = this;
    grid_.Refresh();
}

void DataGridView::DataView::OnMouseMove(int keyFlags, float x, float y) {
    // The flags must equal MK_LBUTTON exactly, so a move with Ctrl, Shift or another button held
    // does not extend the selection.
    if (keyFlags != MK_LBUTTON || !grid_.document_ || grid_.current_.IsNone()) return;
    const int column = grid_.ColumnAt(x);
    const int row = grid_.RowAt(y);
    if (column < 0 || row < 0) return;
    // The span is built afresh from the pressed cell at each move, so dragging back shrinks it
    // again. The braces take row before column, whereas CellPos::At takes column first.
    Range span = Range::Span(ui::DataGridView::CellPos{grid_.current_.row, grid_.current_.column},
                             ui::DataGridView::CellPos{row, column});
    grid_.ExtendToMergedBlocks(span);
    if (span.Equals(grid_.selection_)) return;
    grid_.selection_ = span;
    grid_.Refresh();
}

void DataGridView::DataView::OnDoubleClick(int button, float x, float y) {
    Document* document = grid_.document_;
    if (button != 1 || !document) return;
    const int column = grid_.ColumnAt(x);
    const int row = grid_.RowAt(y);
    if (column < 0 || row < 0) return;
    // Both bits are tested at once: the text bit must be set and the read-only bit clear.
    if ((document->GetCellFlags(column, row) & (kReadOnly | kTextCell)) != kTextCell) return;
    grid_.editView_->Begin(grid_.BlockOf(column, row));
    grid_.Refresh();
}

} // namespace sys

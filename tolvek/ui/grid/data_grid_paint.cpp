// ui::DataGridView: the double-buffered paint of the whole control, in view order, and the
// selection frame.
#include <algorithm>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/button_view.h"
#include "tolvek/ui/grid/data_view.h"
#include "tolvek/ui/grid/edit_view.h"
#include "tolvek/ui/grid/grid_colors.h"
#include "tolvek/ui/grid/header_views.h"
#include "tolvek/ui/grid/text_box_view.h"

namespace ui {

using namespace grid_colors;

// Paints the control in one pass, from back to front. It first brings the scroll position back
// inside the table and sets paintWidth_ and paintHeight_, since the range rectangles computed
// later are cut against them. The views then paint over one another in a fixed order, with the
// selection above the cells and below the button and the value editor, and the drag guides on top.
// PaintSelection may also change the selection when the table has shrunk.
void DataGridView::Paint(HDC dc) {
    GdiPlusHelper graphics(dc);
    int w = 0;
    int h = 0;
    GetSize(&w, &h);
    const int columns = GetColumnCount();
    if (document_ == nullptr || columns <= 0) {
        graphics.SetFillColor(kWhite);
        graphics.FillRectangle(0, 0, static_cast<float>(w), static_cast<float>(h));
        return;
    }
    const int rows = GetRowCount();
    // The table may have lost rows since the last scroll: with 30 rows left, a firstRow_ of 50
    // becomes 29. Otherwise the walks from firstRow_ would find no row to show.
    if (firstRow_ >= rows) firstRow_ = std::max(rows - 1, 0);
    if (firstColumn_ >= columns) firstColumn_ = std::max(columns - 1, 0);

    const bool vertical = BarShown(vScroll_);
    const bool horizontal = BarShown(hScroll_);
    paintWidth_ = static_cast<float>(w - (vertical ? kBarThickness : 0));
    paintHeight_ = static_cast<float>(h - (horizontal ? kBarThickness : 0));
    graphics.SetFillColor(kWhite);
    graphics.FillRectangle(0, 0, paintWidth_, paintHeight_);
    // The square where the two bars meet lies outside the area filled above.
    if (vertical && horizontal)
        graphics.FillRectangle(paintWidth_, paintHeight_, kBarThickness, kBarThickness);

    if (activeView_ == textBoxView_.get()) textBoxView_->visible = false;

    leftTopView_->Paint(&graphics);
    colHeaderView_->Paint(&graphics);
    rowHeaderView_->Paint(&graphics);
    dataView_->Paint(&graphics);
    editView_->Paint(&graphics);
    PaintSelection(&graphics);
    // Must follow the cells: the button's place comes from the rectangle recorded while the
    // pressed cell is painted.
    buttonView_->Paint(&graphics);
    textBoxView_->Paint(&graphics);

    // The guides of a border drag: where the border was and where it goes.
    if (resizeMode_ == 1) {
        graphics.DrawDottedLine(borderStart_, 0, borderStart_, paintHeight_);
        graphics.DrawDottedLine(borderEnd_, 0, borderEnd_, paintHeight_);
    } else if (resizeMode_ == 2) {
        graphics.DrawDottedLine(0, borderStart_, paintWidth_, borderStart_);
        graphics.DrawDottedLine(0, borderEnd_, paintWidth_, borderEnd_);
    }
}

void DataGridView::PaintSelection(GdiPlusHelper* graphics) {
    if (selection_.IsEmpty()) return;
    const int rows = GetRowCount();
    const int columns = GetColumnCount();
    // A model that shrank below the selection: one cell at the clamped position remains.
    if (selection_.LastRow() >= rows || selection_.LastColumn() >= columns) {
        const int row = std::min(selection_.firstRow, rows - 1);
        const int column = std::min(selection_.firstColumn, columns - 1);
        // With no rows left, rows - 1 is -1, and there is no cell to fall back to.
        if (row < 0 || column < 0) {
            selection_.Clear();
            return;
        }
        Range one{row, 1, column, 1};
        Range block;
        // The selection names a merged block by its first cell; the frame code below widens it to
        // the whole block again.
        if (GetMergedRange(column, row, &block)) one = Range{block.firstRow, 1, block.firstColumn, 1};
        SetSelection(one);
    }

    Gdiplus::RectF frame;
    Range block;
    if (selection_.rowCount == 1 && selection_.columnCount == 1 &&
        GetMergedRange(selection_.firstColumn, selection_.firstRow, &block)) {
        // A single merged cell gets only the frame, without a tint.
        if (!GetRangeRect(block, &frame)) return;
    } else {
        if (!GetRangeRect(selection_, &frame)) return;
        // The current cell stays untinted inside the selection.
        Range currentBlock{current_.row, 1, current_.column, 1};
        if (!current_.IsNone()) GetMergedRange(current_.column, current_.row, &currentBlock);
        // The cut-out must end before the frame is drawn, or the frame would be missing where it
        // touches the current cell.
        const auto state = graphics->SaveState();
        Gdiplus::RectF hole;
        if (GetRangeRect(currentBlock, &hole))
            graphics->SetClip(hole.X, hole.Y, hole.Width, hole.Height, Gdiplus::CombineModeExclude);
        graphics->SetFillColor(kSelectionFill);
        graphics->FillRectangle(frame.X, frame.Y, frame.Width, frame.Height);
        graphics->RestoreState(state);
    }
    graphics->SetPen(kSelectionFrame, 3);
    graphics->DrawRectangle(frame.X, frame.Y, frame.Width, frame.Height);
    graphics->SetPen(kSelectionFrame, 1);
    // A 4-pixel square centred on the frame's lower right corner: a right edge at 240 puts it from
    // 238 to 242.
    graphics->DrawRectangle(frame.X + frame.Width - 2, frame.Y + frame.Height - 2, 4, 4);
}

} // namespace ui

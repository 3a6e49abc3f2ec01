// ui::DataGridView::DataView: the cell area - presses, drags grown over merged blocks,
// double clicks, and the painting of rows, merged blocks and the cell kinds.
#include "tolvek/ui/grid/data_view.h"

#include <algorithm>
#include <climits>
#include <cwctype>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/button_view.h"
#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/edit_view.h"
#include "tolvek/ui/grid/grid_colors.h"
#include "tolvek/ui/grid/in_sketch_draw.h"
#include "tolvek/ui/grid/text_box_view.h"

namespace ui {

using namespace grid_colors;

namespace {

// GDI+ string format flags of the cell texts.
constexpr int kWrapWholeLines = 0x2000; // StringFormatFlagsLineLimit

// The kind a cell is drawn as: the absolute value of the model's kind.
int DrawnKind(int kind) {
    if (kind == INT_MIN) return 0; // has no absolute value: drawn as background
    return kind < 0 ? -kind : kind;
}

bool IsTrue(const std::wstring& text) {
    if (text.size() != 4) return false;
    const wchar_t* word = L"true";
    for (std::size_t i = 0; i < 4; ++i)
        if (std::towlower(static_cast<wint_t>(text[i])) != static_cast<wint_t>(word[i])) return false;
    return true;
}

} // namespace

// ---- mouse ----

bool DataGridView::DataView::OnMouseDown(int x, int y, int button) {
    const float zoom = grid_->zoom_;
    if (x <= static_cast<int>(static_cast<float>(grid_->GetColumnWidth(-1)) * zoom)) return false;
    if (y <= static_cast<int>(static_cast<float>(grid_->GetRowHeight(-1)) * zoom)) return false;
    if (button != 1) return false;
    const Range before = grid_->selection_;
    grid_->activeView_ = this;
    float top = 0;
    float left = 0;
    int r = grid_->RowAtY(static_cast<float>(y), &top);
    int c = grid_->ColumnAtX(static_cast<float>(x), &left);
    if (r < 0 || c < 0) return false;

    Range block;
    Range selection{r, 1, c, 1};
    if (grid_->GetMergedRange(c, r, &block)) {
        r = block.firstRow;
        c = block.firstColumn;
        selection = block;
    }
    grid_->current_ = CellPos{r, c};
    grid_->pressed_ = CellPos{r, c};
    grid_->SetSelection(selection);

    const int kind = grid_->GetCellKind(c, r);
    if (kind == 2) {
        TextBoxView* editor = grid_->textBoxView_.get();
        if (editor->OpenAt((static_cast<float>(x) - left) / zoom, (static_cast<float>(y) - top) / zoom, c,
                           r) != nullptr)
            grid_->activeView_ = editor;
    } else if (kind == 3 && before.Contains(c, r)) {
        // The first press selects the box, the next one toggles it.
        if (IsTrue(grid_->CellText(c, r, kLongText)))
            grid_->SetCellText(c, r, L"False", 5);
        else
            grid_->SetCellText(c, r, L"True", 4);
    }
    grid_->InvalidateCells();
    return true;
}

void DataGridView::DataView::OnMouseMove(int x, int y, int keys) {
    if (keys != 1 || grid_->singleCell_ != 0 || grid_->current_.IsNone()) return;
    const int r = grid_->RowAtY(static_cast<float>(y));
    const int c = grid_->ColumnAtX(static_cast<float>(x));
    if (r < 0 || c < 0) return;
    Range range = Range::Span(grid_->current_, CellPos{r, c});
    // Grow over every merged block the range touches, again after each growth, until a
    // whole pass finds nothing new.
    bool grown = true;
    while (grown) {
        grown = false;
        for (int row = range.firstRow; row <= range.LastRow() && !grown; ++row)
            for (int column = range.firstColumn; column <= range.LastColumn() && !grown; ++column) {
                Range block;
                if (grid_->GetMergedRange(column, row, &block) &&
                    range.Extend(block.firstColumn, block.firstRow, block.columnCount, block.rowCount))
                    grown = true;
            }
    }
    if (range.Equals(grid_->selection_)) return;
    grid_->SetSelection(range);
    grid_->InvalidateCells();
}

void DataGridView::DataView::OnDoubleClick(int x, int y, int) {
    int r = grid_->RowAtY(static_cast<float>(y));
    int c = grid_->ColumnAtX(static_cast<float>(x));
    if (r < 0 || c < 0 || grid_->document_ == nullptr) return;
    Range block;
    if (grid_->GetMergedRange(c, r, &block)) {
        r = block.firstRow;
        c = block.firstColumn;
    }
    // A table that takes the double click may change its rows in answer.
    grid_->ForgetRowTops();
    if (grid_->document_->OnCellDoubleClick(c, r)) {
        grid_->InvalidateCells();
        return;
    }
    const int kind = grid_->GetCellKind(c, r);
    if (kind == 1 || kind == 4) grid_->editView_->BeginEdit(c, r, 0);
}

// ---- painting ----

void DataGridView::DataView::Paint(GdiPlusHelper* g) {
    grid_->buttonView_->SetArea(0, 0, 0, 0);
    const float zoom = grid_->zoom_;
    const float x0 = static_cast<float>(grid_->GetColumnWidth(-1)) * zoom;
    const float y0 = static_cast<float>(grid_->GetRowHeight(-1)) * zoom;
    const float limitX = grid_->paintWidth_;
    const float limitY = grid_->paintHeight_;
    g->SetClip(x0, y0, limitX - x0, limitY - y0, Gdiplus::CombineModeReplace);

    float y = y0;
    const int rows = grid_->GetRowCount();
    for (int r = grid_->firstRow_; r < rows; ++r) {
        const float hz = static_cast<float>(grid_->GetRowHeight(r)) * zoom;
        PaintRow(g, r, x0, y, hz);
        y += hz;
        if (static_cast<int>(y) >= static_cast<int>(limitY)) break;
    }
    if (y <= limitY) {
        float right = x0;
        const int columns = grid_->GetColumnCount();
        for (int c = grid_->firstColumn_; c < columns && right < limitX; ++c)
            right += static_cast<float>(grid_->GetColumnWidth(c)) * zoom;
        g->SetPen(kGridLine, 1);
        g->DrawLine(x0, y, right, y);
    }
}

void DataGridView::DataView::PaintRow(GdiPlusHelper* g, int row, float x0, float y, float hz) {
    const int height = grid_->GetRowHeight(row);
    if (height <= 0) return;
    const float zoom = grid_->zoom_;
    const float limitX = grid_->paintWidth_;
    const int columns = grid_->GetColumnCount();
    float x = x0;
    for (int c = grid_->firstColumn_; c < columns; ++c) {
        const int width = grid_->GetColumnWidth(c);
        const float wz = static_cast<float>(width) * zoom;
        Range block;
        if (grid_->GetMergedRange(c, row, &block)) {
            // The block is painted once, from the first of its cells that is in view.
            const bool firstColumn = c == block.firstColumn || c == grid_->firstColumn_;
            const bool firstRow = row == block.firstRow || row == grid_->firstRow_;
            if (firstColumn && firstRow) {
                float left = x;
                for (int k = block.firstColumn; k < c; ++k)
                    left -= static_cast<float>(grid_->GetColumnWidth(k)) * zoom;
                float top = y;
                for (int k = block.firstRow; k < row; ++k)
                    top -= static_cast<float>(grid_->GetRowHeight(k)) * zoom;
                float right = x + wz;
                for (int k = c + 1; k <= block.LastColumn(); ++k)
                    right += static_cast<float>(grid_->GetColumnWidth(k)) * zoom;
                float bottom = y + hz;
                for (int k = row + 1; k <= block.LastRow(); ++k)
                    bottom += static_cast<float>(grid_->GetRowHeight(k)) * zoom;
                long long blockWidth = 0;
                for (int k = block.firstColumn; k <= block.LastColumn(); ++k)
                    blockWidth += grid_->GetColumnWidth(k);
                long long blockHeight = 0;
                for (int k = block.firstRow; k <= block.LastRow(); ++k)
                    blockHeight += grid_->GetRowHeight(k);
                PaintCell(g, block.firstColumn, block.firstRow, left, top,
                          static_cast<int>(std::min<long long>(blockWidth, INT_MAX)),
                          static_cast<int>(std::min<long long>(blockHeight, INT_MAX)));
                // The block's grid lines start at its visible corner.
                const float lx = std::max(left, x);
                const float ly = std::max(top, y);
                g->SetPen(kGridLine, 1);
                g->DrawLine(lx, ly, lx, bottom);
                g->DrawLine(lx, ly, right, ly);
            }
        } else {
            if (width > 0) PaintCell(g, c, row, x, y, width, height);
            g->SetPen(kGridLine, 1);
            g->DrawLine(x, y, x, y + hz);
            g->DrawLine(x, y, x + wz, y);
        }
        x += wz;
        if (x >= limitX) break;
    }
    if (x <= limitX) {
        g->SetPen(kGridLine, 1);
        g->DrawLine(x, y, x, y + hz);
    }
}

void DataGridView::DataView::PaintCell(GdiPlusHelper* g, int column, int row, float x, float y, int width,
                                       int height) {
    if (grid_->GetRowHeight(row) <= 0) return;
    const float zoom = grid_->zoom_;
    const int kind = DrawnKind(grid_->GetCellKind(column, row));
    if (kind == 4 && grid_->pressed_ == CellPos{row, column})
        grid_->buttonView_->SetArea(x, y, static_cast<float>(width) * zoom,
                                    static_cast<float>(height) * zoom);
    if (const int back = grid_->GetCellBackColor(column, row); back != 0) {
        g->SetFillColor(static_cast<std::uint32_t>(back));
        g->FillRectangle(x, y, static_cast<float>(width) * zoom, static_cast<float>(height) * zoom);
    }
    if (grid_->editView_->IsEditingCell(column, row)) return;

    const auto state = g->SaveState();
    g->Translate(x, y);
    g->Scale(zoom, zoom);
    if (grid_->document_->PaintCell(g, column, row, width, height)) {
        g->RestoreState(state);
        return;
    }
    switch (kind) {
    case 1:
    case 4: {
        const std::wstring text = grid_->CellText(column, row, kCellText);
        if (text.empty()) break;
        const int format = grid_->document_->GetCellTextFormat(column, row);
        const float m = (format & 3) == 0 ? static_cast<float>(static_cast<int>(4 * zoom)) : 0.0f;
        g->SetTextAlign(format & 0xF);
        g->SetFillColor(static_cast<std::uint32_t>(grid_->GetCellTextColor(column, row)));
        Gdiplus::Font* font = grid_->GetFont(grid_->GetCellFontIndex(column, row));
        const auto length = static_cast<int>(text.size());
        const float w = static_cast<float>(width) - 2 * m;
        if ((format & 0x10) != 0)
            g->DrawTextWithFlags(text.c_str(), length, font, m, 0, w, static_cast<float>(height),
                                 kWrapWholeLines);
        else
            g->DrawTextClipped(text.c_str(), length, font, m, 0, w, static_cast<float>(height));
        break;
    }
    case 2:
        PaintSketchCell(g, column, row, x, y, width, height);
        break;
    case 3: {
        const bool checked = IsTrue(grid_->CellText(column, row, kLongText));
        // The box sits in the middle of the single anchor cell, also for a merged block.
        const float bx = static_cast<float>(grid_->GetColumnWidth(column) - 20) / 2;
        const float by = static_cast<float>(grid_->GetRowHeight(row) - 20) / 2;
        g->SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        g->SetPen(kBlack, 2);
        g->DrawRectangle(bx, by, 16, 16);
        if (checked) {
            const float tick[] = {bx + 2.4f, by + 6.4f, bx + 8, by + 11.2f, bx + 21.6f, by - 2.88f};
            g->SetPen(kBlack, 3);
            g->DrawLines(tick, 3);
        }
        g->SetSmoothingMode(Gdiplus::SmoothingModeDefault);
        break;
    }
    default:
        break;
    }
    g->RestoreState(state);
}

void DataGridView::DataView::PaintSketchCell(GdiPlusHelper* g, int column, int row, float x, float y,
                                             int width, int height) {
    TextBoxView* editor = grid_->textBoxView_.get();
    const bool editing = grid_->activeView_ == editor && editor->column == column && editor->row == row;
    InSketchDraw sink(g, grid_, editing ? editor->tag : 0);
    grid_->document_->DrawSketch(&sink, column, row, width, height);
    if (editing) {
        editor->cellX = x;
        editor->cellY = y;
        editor->visible = true;
    }
}

} // namespace ui

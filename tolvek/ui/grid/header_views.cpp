// The grid's corner, column-header and row-header views: painting, presses that select whole
// columns or rows, drags that extend the selection, and double clicks offered to the model.
#include "tolvek/ui/grid/header_views.h"

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/grid_colors.h"

namespace ui {

using namespace grid_colors;

// ---- corner ----

bool DataGridView::LeftTopView::OnMouseDown(int, int, int) {
    return false;
}

void DataGridView::LeftTopView::OnMouseMove(int, int, int) {}

void DataGridView::LeftTopView::OnDoubleClick(int, int, int) {}

void DataGridView::LeftTopView::Paint(GdiPlusHelper* g) {
    const int headerWidth = grid_->GetColumnWidth(-1);
    const int headerHeight = grid_->GetRowHeight(-1);
    if (headerWidth <= 0 || headerHeight <= 0) return;
    if (grid_->GetRowCount() < 1 && grid_->GetColumnCount() < 1) return;
    const float zoom = grid_->zoom_;
    const float m = 4 * zoom;
    const float cw = static_cast<float>(headerWidth) * zoom;
    const float ch = static_cast<float>(headerHeight) * zoom;
    g->SetFillColor(kLavender);
    g->FillRectangle(0, 0, cw, ch);
    const float triangle[] = {cw - ch + m, ch - m, cw - m, ch - m, cw - m, m};
    g->SetFillGradient(cw - ch + m, m, ch - 2 * m, ch - 2 * m, kLavender, kSilver, 90, false);
    g->FillPolygon(triangle, 3);
    g->SetPen(kGridLine, 1);
    g->DrawLine(0, 0, cw, 0);
}

// ---- column headers ----

bool DataGridView::ColHeaderView::OnMouseDown(int x, int y, int button) {
    if (button != 1) return false;
    const int headerHeight = grid_->GetRowHeight(-1);
    if (headerHeight <= 0) return false;
    const float zoom = grid_->zoom_;
    if (x <= static_cast<int>(static_cast<float>(grid_->GetColumnWidth(-1)) * zoom)) return false;
    if (y > static_cast<int>(static_cast<float>(headerHeight) * zoom)) return false;
    grid_->activeView_ = this;
    const int c = grid_->ColumnAtX(static_cast<float>(x));
    if (c < 0) return false;
    grid_->current_ = CellPos{0, c};
    grid_->pressed_ = CellPos{0, c};
    const int rows = grid_->singleCell_ != 0 ? 1 : grid_->GetRowCount();
    grid_->SetSelection(Range{0, rows, c, 1});
    grid_->InvalidateCells();
    return true;
}

void DataGridView::ColHeaderView::OnMouseMove(int x, int, int keys) {
    if (keys != 1 || grid_->singleCell_ != 0 || grid_->current_.IsNone()) return;
    const int c = grid_->ColumnAtX(static_cast<float>(x));
    if (c < 0) return;
    const Range r = Range::Span(grid_->current_, CellPos{grid_->GetRowCount() - 1, c});
    if (r.Equals(grid_->selection_)) return;
    grid_->SetSelection(r);
    grid_->InvalidateCells();
}

void DataGridView::ColHeaderView::OnDoubleClick(int x, int, int) {
    if (grid_->current_.IsNone() || grid_->document_ == nullptr) return;
    const int c = grid_->ColumnAtX(static_cast<float>(x));
    if (c < 0) return;
    grid_->ForgetRowTops(); // the table may change its rows in answer
    grid_->document_->OnCellDoubleClick(c, -1);
}

void DataGridView::ColHeaderView::Paint(GdiPlusHelper* g) {
    const int headerHeight = grid_->GetRowHeight(-1);
    if (headerHeight <= 0) return;
    const float zoom = grid_->zoom_;
    const float ch = static_cast<float>(headerHeight) * zoom;
    float x = static_cast<float>(grid_->GetColumnWidth(-1)) * zoom;
    const Range& selection = grid_->selection_;
    const bool allRows = selection.rowCount == grid_->GetRowCount();
    const int columns = grid_->GetColumnCount();
    const float limit = grid_->paintWidth_;
    for (int c = grid_->firstColumn_; c < columns; ++c) {
        const int width = grid_->GetColumnWidth(c);
        const float wz = static_cast<float>(width) * zoom;
        const bool selected = c >= selection.firstColumn && c <= selection.LastColumn();
        std::uint32_t top = kWhite;
        std::uint32_t bottom = kLavender;
        if (selected && allRows) {
            top = kLightGoldenrod;
            bottom = kGoldenrod;
        } else if (selected) {
            top = kWhiteSmoke;
            bottom = kLemonChiffon;
        }
        g->SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        g->SetFillGradient(x, 0, wz, ch, top, bottom, 90, false);
        g->FillRectangle(x, 0, wz, ch);
        g->SetPixelOffsetMode(Gdiplus::PixelOffsetModeDefault);

        const std::wstring text = grid_->CellText(c, -1, kLongText);
        if (!text.empty() && width > 0) {
            const auto state = g->SaveState();
            g->Translate(x, 0);
            g->Scale(zoom, zoom);
            g->SetTextAlign(5);
            g->SetFillColor(static_cast<std::uint32_t>(grid_->GetCellTextColor(c, -1)));
            g->DrawTextInRect(text.c_str(), static_cast<int>(text.size()),
                              grid_->GetFont(grid_->GetCellFontIndex(c, -1)), 0, 0, static_cast<float>(width),
                              static_cast<float>(headerHeight));
            g->RestoreState(state);
        }
        g->SetPen(kGridLine, 1);
        g->DrawLine(x, 0, x, ch);
        g->DrawLine(x, 0, x + wz, 0);
        if (static_cast<int>(x) >= static_cast<int>(limit)) break;
        x += wz;
    }
    if (static_cast<int>(x) <= static_cast<int>(limit)) {
        g->SetPen(kGridLine, 1);
        g->DrawLine(x, 0, x, ch);
    }
}

// ---- row headers ----

bool DataGridView::RowHeaderView::OnMouseDown(int x, int y, int button) {
    if (button != 1) return false;
    const int headerWidth = grid_->GetColumnWidth(-1);
    if (headerWidth <= 0) return false;
    const float zoom = grid_->zoom_;
    if (x > static_cast<int>(static_cast<float>(headerWidth) * zoom)) return false;
    if (y <= static_cast<int>(static_cast<float>(grid_->GetRowHeight(-1)) * zoom)) return false;
    grid_->activeView_ = this;
    const int r = grid_->RowAtY(static_cast<float>(y));
    if (r >= 0) {
        grid_->current_ = CellPos{r, 0};
        grid_->pressed_ = CellPos{r, 0};
        const int columns = grid_->singleCell_ != 0 ? 1 : grid_->GetColumnCount();
        grid_->SetSelection(Range{r, 1, 0, columns});
    }
    grid_->InvalidateCells();
    return true;
}

void DataGridView::RowHeaderView::OnMouseMove(int, int y, int keys) {
    if (keys != 1 || grid_->singleCell_ != 0 || grid_->current_.IsNone()) return;
    const int r = grid_->RowAtY(static_cast<float>(y));
    if (r < 0) return;
    const Range range = Range::Span(grid_->current_, CellPos{r, grid_->GetColumnCount() - 1});
    if (range.Equals(grid_->selection_)) return;
    grid_->SetSelection(range);
    grid_->InvalidateCells();
}

void DataGridView::RowHeaderView::OnDoubleClick(int, int y, int) {
    if (grid_->current_.IsNone() || grid_->document_ == nullptr) return;
    const int r = grid_->RowAtY(static_cast<float>(y));
    if (r < 0) return;
    grid_->ForgetRowTops(); // the table may change its rows in answer
    grid_->document_->OnCellDoubleClick(-1, r);
}

void DataGridView::RowHeaderView::Paint(GdiPlusHelper* g) {
    const int rw = grid_->GetColumnWidth(-1);
    if (rw <= 0) return;
    const float zoom = grid_->zoom_;
    const float rwz = static_cast<float>(rw) * zoom;
    float y = static_cast<float>(grid_->GetRowHeight(-1)) * zoom;
    const Range& selection = grid_->selection_;
    const bool allColumns = selection.columnCount == grid_->GetColumnCount();
    const int rows = grid_->GetRowCount();
    const float limit = grid_->paintHeight_;
    for (int r = grid_->firstRow_; r < rows; ++r) {
        const int height = grid_->GetRowHeight(r);
        const float hz = static_cast<float>(height) * zoom;
        const bool selected = r >= selection.firstRow && r <= selection.LastRow();
        std::uint32_t fill = kAliceBlue;
        if (selected && allColumns) {
            fill = kPaleGoldenrod;
        } else if (selected) {
            fill = kLemonChiffon;
        } else if (const int back = grid_->GetCellBackColor(-1, r); back != 0) {
            fill = static_cast<std::uint32_t>(back);
        }
        g->SetFillColor(fill);
        g->FillRectangle(0, y, rwz + 1, hz);

        const auto state = g->SaveState();
        g->Translate(0, y);
        g->Scale(zoom, zoom);
        if (!grid_->document_->PaintCell(g, -1, r, rw, height)) {
            const std::wstring text = grid_->CellText(-1, r, kRowHeaderText);
            if (!text.empty()) {
                g->SetTextAlign(5);
                g->SetFillColor(static_cast<std::uint32_t>(grid_->GetCellTextColor(-1, r)));
                g->DrawTextInRect(text.c_str(), static_cast<int>(text.size()),
                                  grid_->GetFont(grid_->GetCellFontIndex(-1, r)), 0, 0,
                                  static_cast<float>(rw), static_cast<float>(height));
            }
        }
        g->RestoreState(state);
        g->SetPen(kGridLine, 1);
        g->DrawLine(0, y, rwz, y);
        y += hz;
        if (static_cast<int>(y) >= static_cast<int>(limit)) break;
    }
    if (static_cast<int>(y) <= static_cast<int>(limit)) {
        g->SetPen(kGridLine, 1);
        g->DrawLine(0, y, rwz, y);
    }
}

} // namespace ui

// sys::DataGridView: construction, Attach, SetDocument, text formats, the first row and the
// heights of row texts.
#include "tolvek/sys/datagrid/data_grid_view.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/datagrid/adjustment_width.h"
#include "tolvek/sys/datagrid/col_header_view.h"
#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"
#include "tolvek/sys/datagrid/data_view.h"
#include "tolvek/sys/datagrid/edit_view.h"
#include "tolvek/sys/datagrid/edit_view2.h"
#include "tolvek/sys/datagrid/grid_document.h"
#include "tolvek/sys/datagrid/left_top_view.h"
#include "tolvek/sys/datagrid/row_header_view.h"
#include "tolvek/sys/datagrid/scroll_thumbs.h"
#include "tolvek/sys/datagrid/text_buffer.h"
#include "tolvek/sys/datagrid/title_row.h"

namespace sys {

DataGridView::Range DataGridView::MakeRange(int firstColumn, int firstRow, int columnCount, int rowCount) {
    Range range;
    range.firstRow = firstRow;
    range.rowCount = rowCount;
    range.firstColumn = firstColumn;
    range.columnCount = columnCount;
    return range;
}

DataGridView::DataGridView()
    : titleRow_(std::make_unique<TitleRow>(*this)), leftTopView_(std::make_unique<LeftTopView>(*this)),
      colHeaderView_(std::make_unique<ColHeaderView>(*this)),
      rowHeaderView_(std::make_unique<RowHeaderView>(*this)), dataView_(std::make_unique<DataView>(*this)),
      scrollV_(std::make_unique<ScrollV>(*this)), scrollH_(std::make_unique<ScrollH>(*this)),
      adjustmentWidth_(std::make_unique<AdjustmentWidth>(*this)),
      editView_(std::make_unique<EditView>(*this)), editView2_(std::make_unique<EditView2>(*this)) {}

DataGridView::~DataGridView() {
    // A window that outlives its grid must not call into it any more.
    if (hwnd_ && IsWindow(hwnd_)) RemoveWindowSubclass(hwnd_, WindowProc, 0);
}

void DataGridView::Attach(HWND window) {
    renderer_.reset();
    renderer_ = std::make_unique<DataGridViewD2DRenderer>(window);
    hwnd_ = window;
    if (HDC dc = GetDC(window)) {
        dpiX_ = GetDeviceCaps(dc, LOGPIXELSX);
        dpiY_ = GetDeviceCaps(dc, LOGPIXELSY);
        ReleaseDC(window, dc);
    }
    if (dpiX_ <= 0) dpiX_ = 96;
    if (dpiY_ <= 0) dpiY_ = 96;
    zoom_ = static_cast<float>(dpiX_) / 96.0f;
    SetWindowSubclass(window, WindowProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

void DataGridView::SetDocument(Document* document) {
    if (document_) document_->owner = nullptr;
    document_ = document;
    first_ = CellPos{0, 0};
    lastPainted_ = CellPos{0, 0};
    current_ = CellPos::None();
    selection_ = NoRange();
    if (document_) document_->owner = this;
    Refresh();
}

IDWriteTextFormat* DataGridView::CreateTextFormat(const wchar_t* family, float size, int flags) {
    if (!renderer_) return nullptr;
    // A negative size is in whole points (a fraction is cut off); one beyond any font is held
    // where the conversion stays defined.
    if (size < 0) size = static_cast<float>(MulDiv(static_cast<int>(std::min(-size, 1.0e9f)), dpiY_, 72));
    return renderer_->GetTextFormat(family, size, flags);
}

void DataGridView::SetFirstRow(int row) {
    if (!document_) return;
    const int rows = document_->GetRowCount();
    first_.row = rows > 0 ? std::clamp(row, 0, rows - 1) : 0;
    Refresh();
}

float DataGridView::MeasureRowTextHeight(int row) {
    if (!document_ || !renderer_ || row < 0 || row >= document_->GetRowCount()) return 0;
    float tallest = 0;
    const int columns = document_->GetColumnCount();
    TextBuffer text;
    for (int column = 0; column < columns; ++column) {
        if (!(document_->GetCellFlags(column, row) & kTextCell)) continue;
        text.Reset();
        document_->GetCellText(column, row, &text);
        if (text.Length() <= 0) continue;
        const float width = static_cast<float>(document_->GetColumnWidth(column)) - 2.0f;
        ComRef<IDWriteTextLayout> layout = renderer_->CreateTextLayout(text.Text(), text.Length(), width,
                                                                       DataGridViewD2DRenderer::kUnbounded,
                                                                       document_->GetCellFont(column, row));
        if (!layout) continue;
        DWRITE_TEXT_METRICS metrics{};
        layout->GetMetrics(&metrics);
        tallest = std::max(tallest, metrics.height);
    }
    return tallest;
}

bool DataGridView::IsEditorActive() const {
    return activeView_ != nullptr && (activeView_ == editView_.get() || activeView_ == editView2_.get());
}

} // namespace sys

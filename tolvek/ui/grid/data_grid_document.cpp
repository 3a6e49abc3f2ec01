// ui::DataGridView::Document: the defaults of the table model's optional operations.
#include "tolvek/ui/grid/data_grid_document.h"

namespace ui {

// Supplies neutral answers for the operations a table may leave out, so that a minimal table shows
// unmerged text cells in font 0 and ignores every change reported to it.
void DataGridView::Document::SetColumnWidth(int, int) {}

void DataGridView::Document::SetRowHeight(int, int) {}

int DataGridView::Document::GetCellKind(int, int) {
    return 1;
}

bool DataGridView::Document::GetMergedRange(int, int, Range*) {
    return false;
}

bool DataGridView::Document::SetCellText(int, int, const wchar_t*, int) {
    return false;
}

int DataGridView::Document::GetCellTextFormat(int, int) {
    // 5 is 1 + 4: centred horizontally and in the middle vertically, with the wrap bit 0x10 clear.
    return 5;
}

int DataGridView::Document::GetCellFont(int, int) {
    return 0;
}

bool DataGridView::Document::OnCellDoubleClick(int, int) {
    return false;
}

int DataGridView::Document::GetCellTextColor(int, int) {
    // As a text colour 0 is opaque black, while the same 0 as a background below means no fill.
    return 0;
}

int DataGridView::Document::GetCellBackColor(int, int) {
    return 0;
}

void DataGridView::Document::DrawSketch(SketchDraw*, int, int, int, int) {}

void DataGridView::Document::SetSketchValue(const wchar_t*, int, int, int) {}

void DataGridView::Document::FillDropDown(int, int, ListBox*) {}

void DataGridView::Document::OnZoomChanged() {}

bool DataGridView::Document::PaintCell(GdiPlusHelper*, int, int, int, int) {
    return false;
}

} // namespace ui

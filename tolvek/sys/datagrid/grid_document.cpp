// The defaults of the table model's optional operations.
#include "tolvek/sys/datagrid/grid_document.h"

namespace sys {

// Lets a document get by with only counts, sizes and texts: the setters here discard what they are
// told, and the getters describe centred, unmerged text cells with the default font and no title
// band.
void DataGridView::Document::SetColumnWidth(int, int) {}
void DataGridView::Document::SetRowHeight(int, int) {}
int DataGridView::Document::GetCellFlags(int, int) {
    return kTextCell;
}
void DataGridView::Document::GetMergedRange(int, int, Range*) {}
void DataGridView::Document::SetCellText(int, int, const std::wstring&) {}
int DataGridView::Document::GetCellAlignment(int, int) {
    return kAlignCentre;
}
IDWriteTextFormat* DataGridView::Document::GetCellFont(int, int) {
    return nullptr;
}
std::uint32_t DataGridView::Document::GetCellTextColor(int, int) {
    return 0;
}
// RowHeaderView::Paint replaces only 0 by its default header colour, so under this default the
// unselected row headers are filled white.
std::uint32_t DataGridView::Document::GetCellBackColor(int, int) {
    return 0xFFFFFF;
}
void DataGridView::Document::PaintCell(GridViewRenderer*, int, int, float, float) {}
void DataGridView::Document::ReservedCellHook() {}
int DataGridView::Document::GetTitleHeight() {
    return 0;
}
void DataGridView::Document::PaintTitle(GridViewRenderer*, float, float) {}
void DataGridView::Document::SetTitleText(void*, const std::wstring&) {}

} // namespace sys

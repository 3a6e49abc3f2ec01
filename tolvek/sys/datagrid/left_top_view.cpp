// sys::DataGridView::LeftTopView: the corner and select-all.
#include "tolvek/sys/datagrid/left_top_view.h"

#include <algorithm>

#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"
#include "tolvek/sys/datagrid/grid_document.h"

namespace sys {

// Paints the corner below the title band, with a gradient triangle in its lower right, and turns a
// left press there into a selection of the whole table. The press writes the grid's shared
// selection, current cell and active view, then has the grid repaint.
void DataGridView::LeftTopView::Paint(DataGridViewD2DRenderer* renderer) {
    const float w = grid_.RowHeaderWidth();
    const float h = grid_.document_ ? static_cast<float>(grid_.document_->GetRowHeight(-1)) : 0.0f;
    const float t = grid_.ShownTitleHeight();
    renderer->SetColor(0xE6E6FA);
    renderer->FillRect(0, t, w, h);
    const float a = std::min(w, h);
    // Insets the triangle by 3 units unless the corner is too small. For w = 40 and h = 24 it
    // spans x 19 to 37.
    const float c = a > 6 ? 3.0f : 0.0f;
    renderer->SetGradient(0, t, w, h, 0xFBFCFC, 0xD5D9E1);
    const D2D1_POINT_2F triangle[3] = {{w - a + c, t + h - c}, {w - c, t + h - c}, {w - c, t + c}};
    renderer->FillPolygon(triangle, 3);
    renderer->SetColor(0xB0C4DE);
    renderer->DrawLine(0, t, w, t, -1.0f);
}

void DataGridView::LeftTopView::OnMouseDown(int button, float, float) {
    Document* document = grid_.document_;
    if (button != 1 || !document) return;
    grid_.selection_ = MakeRange(0, 0, document->GetColumnCount(), document->GetRowCount());
    grid_.current_ = CellPos{0, 0};
    grid_.activeView_ = this;
    grid_.Refresh();
}

} // namespace sys

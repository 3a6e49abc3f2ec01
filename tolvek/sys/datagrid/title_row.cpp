// sys::DataGridView::TitleRow: the title band's extent, painting and the double click that
// starts the title editor.
#include "tolvek/sys/datagrid/title_row.h"

#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"
#include "tolvek/sys/datagrid/data_grid_hit_text_renderer.h"
#include "tolvek/sys/datagrid/edit_view2.h"
#include "tolvek/sys/datagrid/grid_document.h"

namespace sys {

// Places the title band, paints it and finds the text under a double click, leaving the content to
// the document's PaintTitle. Paint and OnDoubleClick both take their origin and width from Extent,
// so a click is tested against the layout that was drawn. With spans of 200 scrolled off and 300
// from the first column on, and a row header of 50, the band runs from -200 to 350.
void DataGridView::TitleRow::Extent(float& left, float& right) const {
    left = -grid_.ColumnSpan(0, grid_.first_.column);
    right = grid_.RowHeaderWidth();
    if (grid_.document_) right += grid_.ColumnSpan(grid_.first_.column, grid_.document_->GetColumnCount());
}

void DataGridView::TitleRow::Paint(DataGridViewD2DRenderer* renderer) {
    Document* document = grid_.document_;
    // The band shows only while row 0 is the first row.
    if (!document || grid_.first_.row != 0) return;
    const int height = document->GetTitleHeight();
    if (height <= 0) return;
    EditView2& editor = *grid_.editView2_;
    const bool editing = grid_.activeView_ == &editor && editor.IsTitleMarker();
    // The text being edited is drawn by the editor, not by the document.
    if (editing) renderer->SetSkipTag(editor.Tag());
    float left = 0, right = 0;
    Extent(left, right);
    ID2D1DrawingStateBlock* state = renderer->SaveState();
    renderer->Translate(left, 0);
    document->PaintTitle(renderer, right - left, static_cast<float>(height));
    // Without a saved state the shift is undone by hand, or later painting would stay displaced.
    if (state)
        renderer->RestoreState(state);
    else
        renderer->Translate(-left, 0);
    if (editing) renderer->SetSkipTag(nullptr);
}

void DataGridView::TitleRow::OnDoubleClick(int button, float x, float y) {
    Document* document = grid_.document_;
    if (button != 1 || !document || !grid_.renderer_) return;
    const int height = document->GetTitleHeight();
    float left = 0, right = 0;
    Extent(left, right);
    // The title is painted again into a hit tester, with x made relative to the band's left end as
    // in Paint.
    DataGridViewHitTextRenderer hit(grid_.renderer_.get(), x - left, y);
    document->PaintTitle(&hit, right - left, static_cast<float>(height));
    if (!hit.Found()) return;
    grid_.editView2_->Begin(TitleMarker(), hit.Tag(), hit.Colour(), hit.FoundText(), hit.FoundX(),
                            hit.FoundY(), hit.FoundAngle(), hit.FoundFormat(), hit.FoundFlags());
    grid_.Refresh();
}

} // namespace sys

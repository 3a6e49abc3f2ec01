// sys::DataGridView::DataView: the cells. Paints backgrounds, texts (or the document's own
// painting), merged blocks once and the grid lines; a press selects a cell or block, a drag a
// span grown over merged blocks, a double click edits an editable cell.
#pragma once

#include "tolvek/sys/datagrid/view_object.h"

namespace sys {

class DataGridView::DataView final : public DataGridView::ViewObject {
public:
    using ViewObject::ViewObject;
    ~DataView() = default;

    void OnMouseDown(int button, float x, float y) override;
    void OnMouseMove(int keyFlags, float x, float y) override;
    void OnDoubleClick(int button, float x, float y) override;
    void Paint(DataGridViewD2DRenderer* renderer) override;
    // One cell at its place: (x, y) its top-left corner, width and height its own.
    void PaintCell(DataGridViewD2DRenderer* renderer, int column, int row, float x, float y, float width,
                   float height);

    // Where the drop-down glyph went at the last paint (zero size when none showed).
    D2D1_RECT_F GlyphRect() const { return glyph_; }

private:
    D2D1_RECT_F glyph_{}; // left, top, width, height
};

} // namespace sys

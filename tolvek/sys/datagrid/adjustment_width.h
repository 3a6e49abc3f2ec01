// sys::DataGridView::AdjustmentWidth: a column-width or row-height drag from a header border.
// While it lasts it shows two guide lines (the size's start edge and the dragged border); at
// the release the new size goes to the document, Esc drops it.
#pragma once

#include "tolvek/sys/datagrid/view_object.h"

namespace sys {

class DataGridView::AdjustmentWidth final : public DataGridView::ViewObject {
public:
    using ViewObject::ViewObject;
    ~AdjustmentWidth() = default;

    // column: true for a width drag; border: the border's position; mouse: the press's x
    // (column) or y (row); index: the column or row.
    void Begin(bool column, float border, float mouse, int index);
    void End(bool commit);
    void OnMouseMove(int keyFlags, float x, float y) override;
    void Paint(DataGridViewD2DRenderer* renderer) override;

    bool IsColumn() const { return column_; }
    float StartBorder() const { return startBorder_; }
    float CurrentBorder() const { return currentBorder_; }
    int Index() const { return index_; }

private:
    // The document's current size of the index.
    float DocumentSize() const;

    bool column_ = false;
    float startBorder_ = 0;
    float currentBorder_ = 0;
    float mouseStart_ = 0;
    int index_ = 0;
};

} // namespace sys

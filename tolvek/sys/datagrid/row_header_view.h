// sys::DataGridView::RowHeaderView: the row header. A press selects a whole row or, near a
// row's bottom border, starts a height drag; a drag selects a span of rows.
#pragma once

#include "tolvek/sys/datagrid/view_object.h"

namespace sys {

class DataGridView::RowHeaderView final : public DataGridView::ViewObject {
public:
    using ViewObject::ViewObject;
    ~RowHeaderView() = default;

    // The row whose bottom border lies within 5 units of y (the lowest of several), or -1.
    int BorderAt(float y, float* border = nullptr) const;
    void OnMouseDown(int button, float x, float y) override;
    void OnMouseMove(int keyFlags, float x, float y) override;
    void Paint(DataGridViewD2DRenderer* renderer) override;
};

} // namespace sys

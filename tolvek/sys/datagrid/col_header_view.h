// sys::DataGridView::ColHeaderView: the column header. A press selects a whole column or,
// near a column's right border, starts a width drag; a drag selects a span of columns.
#pragma once

#include "tolvek/sys/datagrid/view_object.h"

namespace sys {

class DataGridView::ColHeaderView final : public DataGridView::ViewObject {
public:
    using ViewObject::ViewObject;
    ~ColHeaderView() = default;

    // The column whose right border lies within 5 units of x (the rightmost of several), or
    // -1; the border's position goes to `border` when given.
    int BorderAt(float x, float* border = nullptr) const;
    void OnMouseDown(int button, float x, float y) override;
    void OnMouseMove(int keyFlags, float x, float y) override;
    void Paint(DataGridViewD2DRenderer* renderer) override;
};

} // namespace sys

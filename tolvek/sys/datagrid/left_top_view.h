// sys::DataGridView::LeftTopView: the corner above the row header; a press selects all.
#pragma once

#include "tolvek/sys/datagrid/view_object.h"

namespace sys {

class DataGridView::LeftTopView final : public DataGridView::ViewObject {
public:
    using ViewObject::ViewObject;
    ~LeftTopView() = default;

    void OnMouseDown(int button, float x, float y) override;
    void Paint(DataGridViewD2DRenderer* renderer) override;
};

} // namespace sys

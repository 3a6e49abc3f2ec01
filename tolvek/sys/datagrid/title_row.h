// sys::DataGridView::TitleRow: the title band above the column header, painted by the
// document; a double click on one of its tagged texts starts the title editor.
#pragma once

#include "tolvek/sys/datagrid/view_object.h"

namespace sys {

class DataGridView::TitleRow final : public DataGridView::ViewObject {
public:
    using ViewObject::ViewObject;
    ~TitleRow() = default;

    // The band's left and right ends: it spans the row header and every column, scrolled
    // with the columns.
    void Extent(float& left, float& right) const;
    void OnDoubleClick(int button, float x, float y) override;
    void Paint(DataGridViewD2DRenderer* renderer) override;
};

} // namespace sys

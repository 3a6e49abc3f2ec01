// sys::DataGridView::ViewObject: one region or interaction of the grid. Coordinates are float
// grid units; the button is 1 for the left one (the only one the grid passes on); key flags
// are the MK_ bits of the mouse message. Operations a view does not need do nothing.
#pragma once

#include "tolvek/sys/datagrid/data_grid_view.h"

namespace sys {

class DataGridViewD2DRenderer;

class DataGridView::ViewObject {
public:
    explicit ViewObject(DataGridView& grid) : grid_(grid) {}
    ViewObject(const ViewObject&) = delete;
    ViewObject& operator=(const ViewObject&) = delete;

    virtual void OnMouseDown(int /*button*/, float /*x*/, float /*y*/) {}
    virtual void OnMouseMove(int /*keyFlags*/, float /*x*/, float /*y*/) {}
    virtual void OnDoubleClick(int /*button*/, float /*x*/, float /*y*/) {}
    virtual void Paint(DataGridViewD2DRenderer* /*renderer*/) {}

protected:
    ~ViewObject() = default;
    DataGridView& grid_;
};

} // namespace sys

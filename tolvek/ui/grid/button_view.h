// ui::DataGridView::ButtonView: the drop-down button of the pressed cell of kind 4 (or -4),
// and the list it opens in the grid's drop-down pop-up.
#pragma once

#include "tolvek/ui/grid/data_grid_view.h"

namespace ui {

class DataGridView::ButtonView final : public DataGridView::ViewObject {
public:
    explicit ButtonView(DataGridView* grid) : grid_(grid) {}

    // The pressed cell is a painted cell of kind 4 or -4.
    bool IsShown() const;
    // Opens the list when the press hits the button.
    bool OnMouseDown(int x, int y, int button) override;
    void OnMouseMove(int x, int y, int keys) override;
    void OnDoubleClick(int x, int y, int button) override;
    void Paint(GdiPlusHelper* graphics) override;

    // The screen rectangle of the pressed cell, recorded while it is painted; width 0 when it
    // was not painted.
    void SetArea(float x, float y, float width, float height);
    float AreaX() const { return x_; }
    float AreaY() const { return y_; }
    float AreaWidth() const { return width_; }
    float AreaHeight() const { return height_; }
    // The button's side in screen pixels.
    float ButtonSize() const;
    // The height the list's items are first given: the pressed cell's font size at the zoom,
    // in screen pixels, plus 1 (the pop-up's Load makes them 10% taller).
    int DropDownItemHeight() const;

private:
    DataGridView* grid_;
    float x_ = 0;
    float y_ = 0;
    float width_ = 0;
    float height_ = 0;
};

} // namespace ui

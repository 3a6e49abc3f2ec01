// The two panels of the column detail library: the list panel (a tool bar, the building
// drop-down and the tree below it) and the drawing panel (a tool bar over the drawing view),
// laid out again whenever the split container resizes them.
#pragma once

#include "tolvek/ui/control/control.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

class ColumnListPanel final : public ui::Control {
public:
    ColumnListPanel(ui::ToolBar& bar, ui::Control& buildings, ui::Control& tree)
        : bar_(bar), buildings_(buildings), tree_(tree) {
        AddChild(&bar_);
        AddChild(&buildings_);
        AddChild(&tree_);
    }
    void OnSize(int width, int height) override {
        ui::Control::OnSize(width, height);
        if (bar_.Hwnd() == nullptr) return;
        const int c = bar_.LayoutInParent();
        constexpr int kBoxHeight = 24;
        buildings_.SetBounds(0, c, width, kBoxHeight);
        const int below = c + kBoxHeight;
        tree_.SetBounds(0, below, width, height - below > 0 ? height - below : 0);
    }

private:
    ui::ToolBar& bar_;
    ui::Control& buildings_;
    ui::Control& tree_;
};

class ColumnDrawingPanel final : public ui::Control {
public:
    ColumnDrawingPanel(ui::ToolBar& bar, ui::Control& view) : bar_(bar), view_(view) {
        AddChild(&bar_);
        AddChild(&view_);
    }
    void OnSize(int width, int height) override {
        ui::Control::OnSize(width, height);
        if (bar_.Hwnd() == nullptr) return;
        const int b = bar_.LayoutInParent();
        view_.SetBounds(0, b, width, height - b > 0 ? height - b : 0);
    }

private:
    ui::ToolBar& bar_;
    ui::Control& view_;
};

} // namespace pellimor

// The lower panel of the column placement panel: the label "定位（单击柱）" and the button
// "关闭" side by side across its top, the results tree below them, laid out again whenever
// the split container resizes the panel.
#pragma once

#include "tolvek/ui/control/control.h"

namespace pellimor {

class PlacementResultsPanel final : public ui::Control {
public:
    PlacementResultsPanel(ui::Control& label, ui::Control& close, ui::Control& tree)
        : label_(label), close_(close), tree_(tree) {
        AddChild(&label_);
        AddChild(&close_);
        AddChild(&tree_);
    }
    void OnSize(int width, int height) override;

private:
    ui::Control& label_;
    ui::Control& close_;
    ui::Control& tree_;
};

} // namespace pellimor

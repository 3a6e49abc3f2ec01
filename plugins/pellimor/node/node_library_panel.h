// A panel of the node library window: a tool bar across its top, an optional control of fixed
// height under it (the building box) and one control filling the rest, laid out again
// whenever the panel is resized.
#pragma once

#include "tolvek/ui/control/control.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

class NodeLibraryPanel final : public ui::Control {
public:
    static constexpr int kBandHeight = 24;

    NodeLibraryPanel(ui::ToolBar& bar, ui::Control* band, ui::Control& body) : bar_(bar), band_(band), body_(body) {
        AddChild(&bar_);
        if (band_ != nullptr) AddChild(band_);
        AddChild(&body_);
    }
    void OnSize(int width, int height) override {
        ui::Control::OnSize(width, height);
        if (bar_.Hwnd() == nullptr) return;
        int t = bar_.LayoutInParent();
        if (band_ != nullptr) {
            band_->SetBounds(0, t, width, kBandHeight);
            t += kBandHeight;
        }
        body_.SetBounds(0, t, width, height - t > 0 ? height - t : 0);
    }

private:
    ui::ToolBar& bar_;
    ui::Control* band_;
    ui::Control& body_;
};

} // namespace pellimor

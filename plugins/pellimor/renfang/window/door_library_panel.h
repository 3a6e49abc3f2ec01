// A panel of the door detail library: a toolbar across its top and one control filling the
// rest, laid out again whenever the panel is resized.
#pragma once

#include "tolvek/ui/control/control.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

class DoorLibraryPanel final : public ui::Control {
public:
    DoorLibraryPanel(ui::ToolBar& bar, ui::Control& body) : bar_(bar), body_(body) {
        AddChild(&bar_);
        AddChild(&body_);
    }
    void OnSize(int width, int height) override {
        ui::Control::OnSize(width, height);
        if (bar_.Hwnd() == nullptr) return;
        const int t = bar_.LayoutInParent();
        body_.SetBounds(0, t, width, height - t > 0 ? height - t : 0);
    }

private:
    ui::ToolBar& bar_;
    ui::Control& body_;
};

} // namespace pellimor

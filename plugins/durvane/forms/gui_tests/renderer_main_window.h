// The host's main window as far as the forms' canvases need it: it makes and frees their
// renderers, as the host's frame answers the canvases' renderer message.
#pragma once

#include <memory>

#include "platform/windows.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quickgl/renderer_message.h"
#include "tolvek/ui/control/form.h"

namespace durvane::testing {

class RendererMainWindow final : public ui::Form {
public:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == sys::QuickDraw::kRendererMessage) {
            bool handled = false;
            return sys::AnswerRendererMessage(wParam, lParam, handled);
        }
        return ui::Form::WndProc(message, wParam, lParam);
    }
};

} // namespace durvane::testing

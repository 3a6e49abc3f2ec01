// The host's main window as far as the forms' canvases need it: it makes and frees their
// renderers, as the host's frame answers the canvases' renderer message.
#pragma once

#include <memory>

#include "platform/windows.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quickgl/quick_gl_draw.h"
#include "tolvek/ui/control/form.h"

namespace durvane::testing {

class RendererMainWindow final : public ui::Form {
public:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == sys::QuickDraw::kRendererMessage) {
            if (wParam == 2) {
                auto made = sys::Quick_GL_Draw::Create(reinterpret_cast<HWND>(lParam));
                return reinterpret_cast<LRESULT>(static_cast<sys::QuickDraw::IRender*>(made.release()));
            }
            if (wParam == 3)
                std::unique_ptr<sys::Quick_GL_Draw>(
                    static_cast<sys::Quick_GL_Draw*>(reinterpret_cast<sys::QuickDraw::IRender*>(lParam)));
            return 0;
        }
        return ui::Form::WndProc(message, wParam, lParam);
    }
};

} // namespace durvane::testing

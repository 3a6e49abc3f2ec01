#include "tolvek/sys/quickgl/renderer_message.h"

#include <memory>

#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quickgl/quick_gl_draw.h"

namespace sys {

LRESULT AnswerRendererMessage(WPARAM code, LPARAM lParam, bool& handled) {
    handled = true;
    if (code == 2) {
        std::unique_ptr<Quick_GL_Draw> made = Quick_GL_Draw::Create(reinterpret_cast<HWND>(lParam));
        // The canvas reads the answer as its renderer interface, so it is handed over as one.
        return reinterpret_cast<LRESULT>(static_cast<QuickDraw::IRender*>(made.release()));
    }
    if (code == 3) {
        // The canvas hands back, as its interface, the renderer it was given with code 2.
        std::unique_ptr<Quick_GL_Draw>(static_cast<Quick_GL_Draw*>(reinterpret_cast<QuickDraw::IRender*>(lParam)));
        return 0;
    }
    handled = false;
    return 0;
}

LRESULT CALLBACK RendererAnsweringProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == QuickDraw::kRendererMessage) {
        bool handled = false;
        return AnswerRendererMessage(wParam, lParam, handled);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace sys

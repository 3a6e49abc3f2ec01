/*
 * Hands a function to the panel's window as a kRunHere message, so that the window's own thread
 * runs it, and attaches the canvas when that window is created.
 */
#include "plugins/testform/tests/sketch_plugin/canvas_panel.h"

namespace sketchplugin {

bool CanvasPanel::RunOnCanvasThread(sys::QuickDraw* canvas, const std::function<void()>& function) {
    HWND window = canvas != nullptr ? canvas->Window() : nullptr;
    if (window == nullptr || !IsWindow(window)) return false;
    std::function<void()> copy = function;
    // SendMessageW returns only after the handler has run, so the pointer to the local copy stays
    // valid throughout the call.
    return SendMessageW(window, kRunHere, 0, reinterpret_cast<LPARAM>(&copy)) != 0;
}

LRESULT CanvasPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // The canvas's own subclass handles its input, painting and the window's end.
        if (canvas_.Window() == nullptr) canvas_.Attach(hwnd_, 0);
        break;
    case kRunHere:
        if (lParam != 0) (*reinterpret_cast<std::function<void()>*>(lParam))();
        return 1;
    default:
        break;
    }
    return Control::WndProc(message, wParam, lParam);
}

} // namespace sketchplugin

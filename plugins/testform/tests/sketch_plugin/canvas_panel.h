// The panel that carries the quick sketch canvas: a plain child window to which the canvas
// attaches once the window exists, and which runs a function on its own thread for the
// canvas's command thread (items are added on the thread that owns the canvas).
#pragma once

#include <functional>

#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/ui/control/control.h"

namespace sketchplugin {

class CanvasPanel final : public ui::Control {
public:
    // Sent to the panel's window with a std::function<void()>* as lParam.
    static constexpr UINT kRunHere = WM_APP + 1;

    sys::QuickDraw& Canvas() { return canvas_; }
    // Runs the function on the thread that owns the panel's window; false without a window.
    static bool RunOnCanvasThread(sys::QuickDraw* canvas, const std::function<void()>& function);

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    sys::QuickDraw canvas_;
};

} // namespace sketchplugin

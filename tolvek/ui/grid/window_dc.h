// ui::WindowDc: a window's device context for measuring or picking outside a paint, taken
// for one call and always released on leaving it.
#pragma once

#include "platform/windows.h"

namespace ui {

class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() {
        if (dc_ != nullptr) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    // Null when the window gives none.
    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

} // namespace ui

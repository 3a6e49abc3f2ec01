// The window and GL context a GL benchmark draws its frames in: a borderless popup shown
// without taking the focus, a black background and the two lights of the 3D view.
// Deletes the context before the window.
#pragma once

#include <memory>

// GLEW before the GL header, after the layer's (which gives the system headers APIENTRY).
#include "platform/windows.h"
#include <GL/glew.h>

#include "tolvek/sys/gl/gl_context.h"

class GlBenchWindow {
public:
    GlBenchWindow(const wchar_t* className, const wchar_t* title, int width, int height) {
        WNDCLASSW cls{};
        cls.lpfnWndProc = &PlainProc;
        cls.lpszClassName = className;
        RegisterClassW(&cls);
        window_ = CreateWindowExW(0, className, title, WS_POPUP, 0, 0, width, height, nullptr, nullptr, nullptr,
                                  nullptr);
        if (window_ == nullptr) return;
        ShowWindow(window_, SW_SHOWNOACTIVATE);
        MSG msg;
        for (int i = 0; i < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i)
            DispatchMessageW(&msg);
        gl_ = sys::GLContext::CreateForWindow(window_);
        if (!gl_) return;
        gl_->SetBackground(0, 0, 0);
        gl_->SetLightPosition(0, 19000, 19000, 99000);
        gl_->SetLightPosition(1, -9000, -19000, 9000);
    }
    ~GlBenchWindow() {
        gl_.reset();
        if (window_ != nullptr) DestroyWindow(window_);
    }
    GlBenchWindow(const GlBenchWindow&) = delete;
    GlBenchWindow& operator=(const GlBenchWindow&) = delete;

    // Null without an X display with GLX.
    sys::GLContext* Gl() const { return gl_.get(); }

private:
    static LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_ERASEBKGND) return 1;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }

    HWND window_ = nullptr;
    std::unique_ptr<sys::GLContext> gl_;
};

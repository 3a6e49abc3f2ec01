// DwgView: the drawing-sheet window of the host's sheet pane. It holds the pane's
// DwgViewControl and hands it every message of its window.
#pragma once

#include "platform/windows.h"
#include "tolvek/sys/dwgview/dwg_view_control.h"

class DwgView {
public:
    // The window class, registered on the first Create (double clicks wanted, no background
    // brush: OpenGL paints the whole client area).
    static constexpr const wchar_t* kClassName = L"DwgView";

    DwgView() = default;
    // Destroys the window when it is still there.
    ~DwgView();
    DwgView(const DwgView&) = delete;
    DwgView& operator=(const DwgView&) = delete;

    // Makes the window (a child of parent with WS_CHILD in style, else a top-level window);
    // its control is attached to it while it is created. False when no window was made.
    bool Create(HWND parent, DWORD style, const RECT& rect);
    HWND Window() const { return window_; }
    DwgViewControl& Control() { return control_; }

private:
    static LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    DwgViewControl control_;
    HWND window_ = nullptr;
};

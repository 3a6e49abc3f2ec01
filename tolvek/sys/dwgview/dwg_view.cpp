// DwgView: the drawing-sheet window and its message routing to the control.
#include "tolvek/sys/dwgview/dwg_view.h"

DwgView::~DwgView() {
    // A parent may have destroyed the window already. DestroyWindow sends its messages through
    // WindowProcedure while control_ is still alive, since members are destroyed after this body.
    if (window_ != nullptr && IsWindow(window_)) DestroyWindow(window_);
}

bool DwgView::Create(HWND parent, DWORD style, const RECT& rect) {
    // Runs once for the whole process; a failed registration is remembered, so later calls return
    // false too.
    static const bool registered = [] {
        WNDCLASSW cls{};
        cls.style = CS_DBLCLKS | CS_OWNDC;
        cls.lpfnWndProc = &DwgView::WindowProcedure;
        cls.hCursor = nullptr; // the control sets the tool's cursor on WM_SETCURSOR
        cls.hbrBackground = nullptr;
        cls.lpszClassName = kClassName;
        return RegisterClassW(&cls) != 0;
    }();
    if (!registered || window_ != nullptr) return false;
    // The returned handle is not needed: WM_NCCREATE stores it in window_ during this call, and
    // WM_NCDESTROY clears it again if creation breaks off later.
    CreateWindowExW(0, kClassName, L"", style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent, nullptr, nullptr, this);
    return window_ != nullptr;
}

LRESULT CALLBACK DwgView::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* view = reinterpret_cast<DwgView*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        view = static_cast<DwgView*>(create->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
        if (view != nullptr) view->window_ = hwnd;
    }
    // Messages that come before WM_NCCREATE find no view stored yet.
    if (view == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    const LRESULT result = view->OnMessage(message, wParam, lParam);
    // The last message a window receives. Cutting the link only after OnMessage lets the view
    // handle it, and a null window_ allows Create to be called again.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        view->window_ = nullptr;
    }
    return result;
}

LRESULT DwgView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        control_.AttachWindow(window_);
        break;
    case WM_SETCURSOR:
        // Returning here keeps DefWindowProcW from replacing the cursor just set.
        if (control_.SetCursor()) return TRUE;
        break;
    case WM_ERASEBKGND:
        return 1; // the drawing covers the whole view
    case WM_MOUSEMOVE:
        // Wheel messages go to the window with the focus, so moving the mouse over the view takes
        // it.
        if (GetFocus() != window_ && IsWindowEnabled(window_)) SetFocus(window_);
        break;
    default:
        break;
    }
    control_.WindowProc(message, wParam, lParam);
    if (message == WM_MBUTTONDBLCLK) {
        // Fit changes the view without repainting, hence the invalidation.
        control_.Fit(true);
        InvalidateRect(window_, nullptr, FALSE);
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

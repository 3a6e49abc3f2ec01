// ui::Control: the shared subclass procedure, the dispatcher and the base behaviour of the
// virtual operations.
//
// Dispatcher (x and y: the signed low and high words of lParam):
//   WM_SIZE                  fire Resize (low, high word of lParam), then OnSize
//   WM_ACTIVATE              OnActivate (low word of wParam, lParam)
//   WM_KILLFOCUS             OnLostFocus
//   WM_DRAWITEM              the item window's control gets OnDrawItem
//   WM_KEYDOWN / WM_KEYUP    OnKeyDown / OnKeyUp (wParam, low 32 bits of lParam)
//   WM_HSCROLL / WM_VSCROLL  the scroll bar's control (lParam) gets the message in its WndProc
//   WM_MOUSEMOVE             first move: track leave and hover (1000 ms), OnMouseEnter; then
//                            OnMouseMove (wParam, x, y)
//   button down / up / double click: OnMouseDown / OnMouseUp / OnDoubleClick with 1, 2, 16
//   WM_MOUSEWHEEL            OnMouseWheel (low word, signed high word of wParam, x, y)
//   WM_MOUSEHOVER            OnMouseHover
//   WM_MOUSELEAVE            tracking off, OnMouseLeave
#include <cstdint>

#include "tolvek/ui/control/control.h"
#include "tolvek/ui/control/control_property.h"

namespace ui {

namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kMiddle = 16;
constexpr DWORD kHoverTime = 1000;

void* ValueAsPointer(WPARAM value) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(value));
}

} // namespace

LRESULT CALLBACK Control::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR refData) {
    auto* control = reinterpret_cast<Control*>(refData);
    if (control == nullptr) return DefSubclassProc(hwnd, message, wParam, lParam);

    switch (message) {
    case WM_COMMAND: {
        auto child = reinterpret_cast<HWND>(lParam);
        if (child != nullptr) {
            Control* target = FromHwnd(child);
            if (target == nullptr && IsWindow(child))
                target = static_cast<Control*>(GetPropW(child, kControlProperty));
            if (target != nullptr) target->OnCommand(LOWORD(wParam), HIWORD(wParam));
        } else if (HIWORD(wParam) == 0) {
            control->OnMenuCommand(wParam);
        }
        break;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        Control* source = header != nullptr ? FromHwnd(header->hwndFrom) : nullptr;
        if (source != nullptr) {
            LRESULT result = 0;
            if (source->OnNotify(wParam, header, &result)) return result;
        }
        return control->WndProc(message, wParam, lParam);
    }
    case WM_ERASEBKGND:
        if (control->backColor_ != 0) {
            auto dc = reinterpret_cast<HDC>(wParam);
            RECT client{};
            GetClientRect(hwnd, &client);
            HBRUSH brush = CreateSolidBrush(control->backColor_);
            FillRect(dc, &client, brush);
            DeleteObject(brush);
            return 1;
        }
        break;
    default:
        break;
    }
    control->DispatchMessage(message, wParam, lParam);
    return control->WndProc(message, wParam, lParam);
}

void Control::DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    switch (message) {
    case WM_SIZE: {
        SizeEventArgs args{LOWORD(lParam), HIWORD(lParam)};
        Resize.Fire(this, &args);
        OnSize(args.width, args.height);
        break;
    }
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam), reinterpret_cast<HWND>(lParam));
        break;
    case WM_KILLFOCUS:
        OnLostFocus();
        break;
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        if (item == nullptr) break;
        if (Control* target = FromHwnd(item->hwndItem)) target->OnDrawItem(item);
        break;
    }
    case WM_KEYDOWN:
        OnKeyDown(static_cast<int>(wParam), static_cast<int>(static_cast<std::uint32_t>(lParam)));
        break;
    case WM_KEYUP:
        OnKeyUp(static_cast<int>(wParam), static_cast<int>(static_cast<std::uint32_t>(lParam)));
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (lParam == 0) break; // the window's own scroll bars
        if (Control* bar = FromHwnd(reinterpret_cast<HWND>(lParam))) bar->WndProc(message, wParam, lParam);
        break;
    case WM_MOUSEMOVE:
        if (!tracking_) {
            TRACKMOUSEEVENT track{};
            track.cbSize = sizeof(track);
            track.dwFlags = TME_LEAVE | TME_HOVER;
            track.hwndTrack = hwnd_;
            track.dwHoverTime = kHoverTime;
            TrackMouseEvent(&track);
            tracking_ = true;
            OnMouseEnter();
        }
        OnMouseMove(static_cast<int>(wParam), x, y);
        break;
    case WM_LBUTTONDOWN:
        OnMouseDown(kLeft, x, y);
        break;
    case WM_RBUTTONDOWN:
        OnMouseDown(kRight, x, y);
        break;
    case WM_MBUTTONDOWN:
        OnMouseDown(kMiddle, x, y);
        break;
    case WM_LBUTTONUP:
        OnMouseUp(kLeft, x, y);
        break;
    case WM_RBUTTONUP:
        OnMouseUp(kRight, x, y);
        break;
    case WM_MBUTTONUP:
        OnMouseUp(kMiddle, x, y);
        break;
    case WM_LBUTTONDBLCLK:
        OnDoubleClick(kLeft, x, y);
        break;
    case WM_RBUTTONDBLCLK:
        OnDoubleClick(kRight, x, y);
        break;
    case WM_MBUTTONDBLCLK:
        OnDoubleClick(kMiddle, x, y);
        break;
    case WM_MOUSEWHEEL:
        OnMouseWheel(LOWORD(wParam), GET_WHEEL_DELTA_WPARAM(wParam), x, y);
        break;
    case WM_MOUSEHOVER:
        OnMouseHover();
        break;
    case WM_MOUSELEAVE:
        tracking_ = false;
        OnMouseLeave();
        break;
    default:
        break;
    }
}

// ---- base behaviour of the virtual operations ----

LRESULT Control::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = DefSubclassProc(hwnd_, message, wParam, lParam);
    // The window is gone (with its parent, or by the side pane that showed it): a control
    // that kept the handle would look shown to whoever shows it again, and make no window.
    if (message == WM_NCDESTROY) hwnd_ = nullptr;
    return result;
}

void Control::GetCreateParams(CreateParams& params) {
    params.className = L"sys_Form";
    params.text = L"Control";
    params.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    params.exStyle = 0;
}

void Control::OnCommand(int, int) {}

bool Control::OnNotify(WPARAM, NMHDR*, LRESULT*) {
    return false;
}

void Control::OnSize(int, int) {}

void Control::OnMouseDown(int button, int x, int y) {
    MouseEventArgs args{button, x, y};
    MouseDown.Fire(this, &args);
}

void Control::OnMouseUp(int button, int x, int y) {
    MouseEventArgs args{button, x, y};
    MouseUp.Fire(this, &args);
}

void Control::OnMouseMove(int keyState, int x, int y) {
    MouseEventArgs args{keyState, x, y};
    MouseMove.Fire(this, &args);
}

void Control::OnMouseWheel(int keyState, int delta, int x, int y) {
    WheelEventArgs args{keyState, delta, x, y};
    MouseWheel.Fire(this, &args);
}

void Control::OnDoubleClick(int button, int x, int y) {
    MouseEventArgs args{button, x, y};
    DoubleClick.Fire(this, &args);
}

void Control::OnMouseEnter() {
    MouseEnter.Fire(this, nullptr);
}

void Control::OnMouseLeave() {
    MouseLeave.Fire(this, nullptr);
}

void Control::OnMouseHover() {
    MouseHover.Fire(this, nullptr);
}

void Control::OnActivate(int, HWND) {}

void Control::OnLostFocus() {
    LostFocus.Fire(this, nullptr);
}

void Control::OnDrawItem(DRAWITEMSTRUCT* item) {
    DrawItem.Fire(this, item);
}

void Control::OnKeyDown(int key, int keyData) {
    KeyEventArgs args{key, keyData};
    KeyDown.Fire(this, &args);
}

void Control::OnKeyUp(int key, int keyData) {
    KeyEventArgs args{key, keyData};
    KeyUp.Fire(this, &args);
}

void Control::OnMenuCommand(WPARAM wParam) {
    MenuCommand.Fire(this, ValueAsPointer(wParam));
}

} // namespace ui

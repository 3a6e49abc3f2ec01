// The menu bar of top-level windows: SetMenu and DrawMenuBar, the bar's place in the
// non-client area, its drawing for WM_NCPAINT, and the default procedure's ways into the
// bar's loop from the keyboard (Alt, F10, Alt+letter) and the mouse.
//
// Where the bar lies, from the top of the window: the frame, the caption, the bar (SM_CYMENU
// high), WS_EX_STATICEDGE and WS_EX_CLIENTEDGE, then the client area. It is found from the
// client rectangle outwards, so it stays right whether the layer or a window manager draws
// the frame.
//
// Alt alone: WM_SYSKEYDOWN of VK_MENU arms the bar, any other key that reaches the default
// procedure or an accelerator disarms it, and the WM_SYSKEYUP of VK_MENU that finds it armed
// enters the bar; F10 likewise by its own key.
#include "platform/controls/menu_bar.h"

#include "platform/controls/control_common.h"
#include "platform/controls/menu_internal.h"

namespace platform::controls {

namespace {

// What the keyboard did since the last Alt or F10 press, per thread as keys are.
struct MenuKeys {
    bool altAlone = false;
    bool f10 = false;
};
thread_local MenuKeys keys;

bool IsChildWindow(HWND hwnd) {
    return (GetWindowLongW(hwnd, GWL_STYLE) & (WS_CHILD | WS_POPUP)) == WS_CHILD;
}

HWND RootOf(HWND hwnd) {
    HWND root = GetAncestor(hwnd, GA_ROOT);
    return root ? root : hwnd;
}

// The frame's edges that sit between the bar and the client area, and a left scroll bar.
void InnerEdges(HWND hwnd, int* top, int* left, int* right) {
    const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
    int edges = 0;
    if (exStyle & WS_EX_CLIENTEDGE) edges += GetSystemMetrics(SM_CXEDGE);
    if (exStyle & WS_EX_STATICEDGE) edges += GetSystemMetrics(SM_CXBORDER);
    *top = edges;
    *left = edges;
    *right = edges;
    if (style & WS_VSCROLL) {
        if (exStyle & WS_EX_LEFTSCROLLBAR)
            *left += GetSystemMetrics(SM_CXVSCROLL);
        else
            *right += GetSystemMetrics(SM_CXVSCROLL);
    }
}

} // namespace

int MenuBarHeight(HWND hwnd) {
    if (!IsWindow(hwnd) || IsChildWindow(hwnd)) return 0;
    return IsMenu(GetMenu(hwnd)) ? GetSystemMetrics(SM_CYMENU) : 0;
}

bool MenuBarRect(HWND hwnd, RECT* screen) {
    RECT r;
    RECT window;
    if (!menus::BarRectInWindow(hwnd, &r) || !GetWindowRect(hwnd, &window)) return false;
    OffsetBy(r, window.left, window.top);
    *screen = r;
    return true;
}

void PaintMenuBar(HWND hwnd, HDC windowDC) {
    menus::BarLayout layout;
    if (!windowDC || !menus::LayoutBar(hwnd, &layout)) return;
    int selected = -1;
    bool open = false;
    menus::TrackedBarSelection(hwnd, &selected, &open);
    menus::PaintBar(windowDC, layout, selected, open);
}

void MenuKeyDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool repeat = (lParam & (LPARAM{1} << 30)) != 0;
    switch (message) {
    case WM_KEYDOWN:
        keys = MenuKeys{};
        break;
    case WM_SYSKEYDOWN:
        if (wParam == VK_MENU) {
            if (!repeat) keys = MenuKeys{true, false};
        } else if (wParam == VK_F10) {
            keys = MenuKeys{false, true};
        } else {
            keys = MenuKeys{};
        }
        break;
    case WM_SYSKEYUP: {
        const bool enter = (wParam == VK_MENU && keys.altAlone) || (wParam == VK_F10 && keys.f10);
        keys = MenuKeys{};
        if (enter) SendMessageW(RootOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
        break;
    }
    case WM_SYSCHAR:
        keys = MenuKeys{};
        // Only a character typed with Alt held; Alt+Enter and Alt+Escape open nothing.
        if ((lParam & (LPARAM{1} << 29)) && wParam != VK_RETURN && wParam != VK_ESCAPE && wParam != 0)
            SendMessageW(RootOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        break;
    default:
        break;
    }
}

void MenuBarSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    keys = MenuKeys{};
    if ((wParam & 0xFFF0) == SC_MOUSEMENU) {
        menus::TrackMenuBar(hwnd, true, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, 0);
    } else if ((wParam & 0xFFF0) == SC_KEYMENU) {
        // A window without a bar passes the keyboard's menu request up to its parent.
        if (!MenuBarHeight(hwnd)) {
            if (IsChildWindow(hwnd)) SendMessageW(GetParent(hwnd), WM_SYSCOMMAND, wParam, lParam);
            return;
        }
        menus::TrackMenuBar(hwnd, false, POINT{0, 0}, static_cast<wchar_t>(lParam));
    }
}

} // namespace platform::controls

namespace platform::controls::menus {

void ForgetMenuKeys() {
    keys = MenuKeys{};
}

bool BarRectInWindow(HWND hwnd, RECT* rect) {
    const int height = MenuBarHeight(hwnd);
    if (height <= 0) return false;
    RECT window;
    RECT client;
    POINT origin{0, 0};
    if (!GetWindowRect(hwnd, &window) || !GetClientRect(hwnd, &client) || !ClientToScreen(hwnd, &origin))
        return false;
    int top, left, right;
    InnerEdges(hwnd, &top, &left, &right);
    const LONG clientLeft = origin.x - window.left;
    const LONG clientTop = origin.y - window.top;
    const LONG bottom = clientTop - top;
    *rect = RECT{clientLeft - left, bottom - height, clientLeft + client.right + right, bottom};
    return rect->top >= 0 && rect->right > rect->left;
}

PLATFORM_API bool MenuBarItemRect(HWND hwnd, int item, RECT* screen) {
    BarLayout layout;
    RECT window;
    if (!screen || !LayoutBar(hwnd, &layout) || !GetWindowRect(hwnd, &window) || item < 0 ||
        static_cast<std::size_t>(item) >= layout.rects.size())
        return false;
    RECT r = layout.rects[static_cast<std::size_t>(item)];
    if (r.right <= r.left) return false;
    OffsetBy(r, window.left, window.top);
    *screen = r;
    return true;
}

} // namespace platform::controls::menus

using namespace platform::controls;

extern "C" {

PLATFORM_API BOOL WINAPI SetMenu(HWND hWnd, HMENU hMenu) {
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (IsChildWindow(hWnd)) {
        SetLastError(ERROR_CHILD_WINDOW_NOMENU);
        return FALSE;
    }
    if (hMenu && !IsMenu(hMenu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    SetWindowLongPtrW(hWnd, GWLP_ID, reinterpret_cast<LONG_PTR>(hMenu));
    // The bar comes or goes: the client area is worked out again and the frame redrawn.
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

PLATFORM_API BOOL WINAPI DrawMenuBar(HWND hWnd) {
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (!IsWindowVisible(hWnd)) return TRUE;
    HDC dc = GetWindowDC(hWnd);
    PaintMenuBar(hWnd, dc);
    ReleaseDC(hWnd, dc);
    return TRUE;
}

} // extern "C"

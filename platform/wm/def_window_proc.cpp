// DefWindowProcW, the default behaviour every window falls back on, and CallWindowProcW.
#include <algorithm>
#include <cwchar>

#include "platform/controls/default_control_color.h"
#include "platform/controls/menu_bar.h"
#include "platform/controls/scroll_bar_non_client.h"
#include "platform/kernel/error.h"
#include "platform/user/input.h"
#include "platform/user/message.h"
#include "platform/user/paint.h"
#include "platform/user/system_metrics.h"
#include "platform/wm/atom_table.h"
#include "platform/wm/caption_layout.h"
#include "platform/wm/dc_hooks.h"
#include "platform/wm/frame_state.h"
#include "platform/wm/move_size_loop.h"
#include "platform/wm/redraw_switch.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// Supplies the default answer to window messages: DefWindowProcW switches on the message and
// passes the longer cases to helpers. Those copy what they need from the window under UserLock and
// let go of it before sending messages or calling the driver or the controls, since such calls can
// come back into the window manager. Some defaults set off further messages: a press on the menu
// bar becomes WM_SYSCOMMAND, SC_CLOSE becomes WM_CLOSE, which destroys the window, and a
// right-button release becomes WM_CONTEXTMENU, which a child passes to its parent. Messages
// without a case answer 0.
void SetText(HWND hwnd, LPCWSTR text) {
    std::wstring value = text ? std::wstring(text) : std::wstring();
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w) return;
        w->text = value;
    }
    ActiveDriver().SetWindowText(hwnd, value);
}

LRESULT GetText(HWND hwnd, WPARAM capacity, LPWSTR buffer) {
    if (!buffer || capacity == 0) return 0;
    UserGuard lock(UserLock());
    Window* w = Find(hwnd);
    if (!w) {
        buffer[0] = L'\0';
        return 0;
    }
    // One place is kept for the terminator: with capacity 5, a six-character text yields four
    // characters plus the null, and 4 is returned.
    const std::size_t n = std::min<std::size_t>(w->text.size(), capacity - 1);
    std::wmemcpy(buffer, w->text.data(), n);
    buffer[n] = L'\0';
    return static_cast<LRESULT>(n);
}

// WM_SETICON and WM_GETICON: kind 1 is the big icon, 0 the small one (2 asks for the small
// one and falls back on the big, as the caption would show it).
LRESULT SetIcon(HWND hwnd, WPARAM kind, HICON icon) {
    UserGuard lock(UserLock());
    Window* w = Find(hwnd);
    // Kind 2 can be asked for but not set, since only two icons are stored.
    if (!w || kind > 1) return 0;
    HICON& slot = kind == 1 ? w->bigIcon : w->smallIcon;
    HICON previous = slot;
    slot = icon;
    // The replaced icon goes back to the sender and is not destroyed here.
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT GetIcon(HWND hwnd, WPARAM kind) {
    UserGuard lock(UserLock());
    Window* w = Find(hwnd);
    if (!w) return 0;
    if (kind == 1) return reinterpret_cast<LRESULT>(w->bigIcon);
    if (kind == 0) return reinterpret_cast<LRESULT>(w->smallIcon);
    if (kind == 2) return reinterpret_cast<LRESULT>(w->smallIcon ? w->smallIcon : w->bigIcon);
    return 0;
}

// A snapshot of a window and its class, taken in one go under the lock so that callers can work on
// it unlocked. The class members are 0 or null when the window has no class.
struct Frame {
    RECT window; // screen
    RECT client; // screen
    DWORD style;
    DWORD exStyle;
    bool child;
    HWND parent;
    UINT classStyle;
    HCURSOR cursor;
    HBRUSH background;
};

bool ReadFrame(HWND hwnd, Frame* f) {
    UserGuard lock(UserLock());
    Window* w = Find(hwnd);
    if (!w) return false;
    f->window = WindowRectOnScreen(*w);
    const POINT origin = ClientOriginOnScreen(*w);
    f->client = RECT{origin.x, origin.y, origin.x + (w->client.right - w->client.left),
                     origin.y + (w->client.bottom - w->client.top)};
    f->style = w->style;
    f->exStyle = w->exStyle;
    f->child = w->IsChild();
    f->parent = w->IsChild() ? w->parent : nullptr;
    f->classStyle = w->cls ? w->cls->style : 0;
    f->cursor = w->cls ? w->cls->cursor : nullptr;
    f->background = w->cls ? w->cls->background : nullptr;
    return true;
}

// The order of the tests decides where areas meet: the client area wins over everything, then the
// sizing border, the menu bar, the scroll bars and the caption. What is left inside the window
// counts as plain border.
LRESULT HitTest(HWND hwnd, POINT pt) {
    Frame f;
    if (!ReadFrame(hwnd, &f)) return HTNOWHERE;
    if (!RectContains(f.window, pt)) return HTNOWHERE;
    if (RectContains(f.client, pt)) return HTCLIENT;
    if (const LRESULT edge = SizingBorderHitTest(f.window, f.style, pt); edge != HTNOWHERE) return edge;
    RECT bar;
    const bool hasBar = platform::controls::MenuBarRect(hwnd, &bar);
    if (hasBar && RectContains(bar, pt)) return HTMENU;
    // The strip beside the client area, limited to the client's height. With client.right at 300
    // and no WS_EX_LEFTSCROLLBAR, a point at x 305 hits the bar. The corner where both bars would
    // meet matches neither test.
    if ((f.style & WS_VSCROLL) && pt.y >= f.client.top && pt.y < f.client.bottom &&
        ((f.exStyle & WS_EX_LEFTSCROLLBAR) ? pt.x < f.client.left : pt.x >= f.client.right))
        return HTVSCROLL;
    if ((f.style & WS_HSCROLL) && pt.x >= f.client.left && pt.x < f.client.right && pt.y >= f.client.bottom)
        return HTHSCROLL;
    if (const LRESULT part = CaptionHitTest(hwnd, pt); part != HTNOWHERE) return part;
    return HTBORDER;
}

// Null means that the hit code is no sizing edge, and OnSetCursor then shows the arrow.
LPCWSTR SizingCursor(LRESULT hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
        return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return IDC_SIZENESW;
    default:
        return nullptr;
    }
}

LRESULT OnSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    Frame f;
    if (!ReadFrame(hwnd, &f)) return FALSE;
    // A child's parent decides first.
    if (f.child && f.parent && SendTo(f.parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    // The cast to short restores negative hit codes: HTERROR is -2 and arrives as 0xFFFE in the
    // low word.
    const auto hit = static_cast<short>(LOWORD(lParam));
    const UINT mouse = HIWORD(lParam);
    if (hit == HTERROR) {
        if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN) MessageBeep(0);
        return FALSE;
    }
    if (hit == HTCLIENT) {
        // Without a class cursor the pointer is left as it is, so a program can set its own.
        if (!f.cursor) return FALSE;
        SetCursor(f.cursor);
        return TRUE;
    }
    LPCWSTR shape = SizingCursor(hit);
    SetCursor(LoadCursorW(nullptr, shape ? shape : IDC_ARROW));
    return TRUE;
}

// Returning 0 tells the sender that the background is still unerased, as when the class has no
// brush. With a brush the answer is 1 even if no fill hook is registered.
LRESULT OnEraseBackground(HWND hwnd, HDC hdc) {
    Frame f;
    if (!ReadFrame(hwnd, &f) || !f.background) return 0;
    const GdiHooks& hooks = CurrentGdiHooks();
    // Starts at (0, 0) because the DC's origin is expected at the client area's corner.
    const RECT box{0, 0, f.client.right - f.client.left, f.client.bottom - f.client.top};
    if (hooks.fillRect && hdc) hooks.fillRect(hdc, box, f.background);
    return 1;
}

// The frame and the WS_HSCROLL / WS_VSCROLL scroll bars are drawn by the standard controls
// (platform/controls), which sit beside the core.
void OnNonClientPaint(HWND hwnd) {
    const GdiHooks& hooks = CurrentGdiHooks();
    HDC hdc = MakeWindowDC(hwnd, DCX_WINDOW | DCX_CACHE, nullptr, nullptr, false);
    if (!hdc) return;
    // The three painters share one DC, so later ones draw over earlier ones. Releasing it
    // afterwards also tells the driver that the drawing may be shown.
    if (hooks.paintNonClient) hooks.paintNonClient(hwnd, hdc);
    platform::controls::PaintNonClient(hwnd, hdc);
    platform::controls::PaintMenuBar(hwnd, hdc);
    ReleaseWindowDC(hwnd, hdc);
}

// Turns WM_WINDOWPOSCHANGED into WM_MOVE and WM_SIZE. A window procedure that keeps that message
// from DefWindowProcW gets neither of them from here.
void OnPositionChanged(HWND hwnd, const WINDOWPOS* wp) {
    if (!wp) return;
    RECT client;
    DWORD style;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w) return;
        // Copied before anything is sent, because the WM_MOVE handler may move or destroy the
        // window; WM_SIZE still reports the values read here.
        client = w->client;
        style = w->style;
    }
    if (!(wp->flags & SWP_NOCLIENTMOVE)) SendTo(hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
    // A change of show state sends WM_SIZE even when the client size stayed the same.
    if (!(wp->flags & SWP_NOCLIENTSIZE) || (wp->flags & kSwpStateChanged)) {
        if (style & WS_MINIMIZE) {
            SendTo(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
        } else {
            const WPARAM kind = (style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
            SendTo(hwnd, WM_SIZE, kind, MAKELPARAM(client.right - client.left, client.bottom - client.top));
        }
    }
}

// Turns a window rectangle into its client rectangle in place. With insets of 8, 31, 8 and 8 and a
// menu bar 20 high, (0, 0, 400, 300) becomes (8, 51, 392, 292). A window that no longer exists
// leaves the rectangle untouched.
void ShrinkByFrame(HWND hwnd, RECT* rect) {
    DWORD style, exStyle;
    bool topLevel;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w) return;
        style = w->style;
        exStyle = w->exStyle;
        topLevel = IsTopLevel(*w);
    }
    const RECT insets = FrameInsets(hwnd, style, exStyle, topLevel);
    rect->left += insets.left;
    rect->top += insets.top + platform::controls::MenuBarHeight(hwnd); // the bar sits below the caption
    // Keeps a tiny window from getting an inverted client area: width 10 with insets of 8 on both
    // sides gives left 8 and right 8, not 2.
    rect->right = std::max(rect->left, rect->right - insets.right);
    rect->bottom = std::max(rect->top, rect->bottom - insets.bottom);
}

// Names the clicked window in wParam, which stays the same when the message is passed up to
// parents.
void SendContextMenu(HWND hwnd, POINT screen) {
    SendTo(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(screen.x, screen.y));
}

} // namespace

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API LRESULT WINAPI CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam,
                                            LPARAM lParam) {
    return lpPrevWndFunc ? lpPrevWndFunc(hWnd, Msg, wParam, lParam) : 0;
}

PLATFORM_API LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    switch (Msg) {
    case WM_NCCREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // The name may be an integer atom instead of a pointer, and reading it as text would then
        // touch an invalid address.
        if (cs && cs->lpszName && !IsIntAtom(cs->lpszName)) SetText(hWnd, cs->lpszName);
        return TRUE;
    }
    case WM_NCCALCSIZE:
        if (lParam) {
            // With wParam set, lParam points to NCCALCSIZE_PARAMS, whose first rectangle is the
            // proposed window; otherwise it points to a single RECT. Either way the result is
            // written back in place.
            RECT* rect = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                : reinterpret_cast<RECT*>(lParam);
            ShrinkByFrame(hWnd, rect);
        }
        return 0;
    case WM_NCHITTEST:
        return HitTest(hWnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT:
        OnNonClientPaint(hWnd);
        return 0;
    case WM_NCACTIVATE:
        SetFrameActive(hWnd, wParam != FALSE);
        return TRUE;
    case WM_SETTEXT:
        SetText(hWnd, reinterpret_cast<LPCWSTR>(lParam));
        // Must follow SetText, so that the caption is drawn with the new text.
        RedrawCaption(hWnd);
        return TRUE;
    case WM_GETTEXT:
        return GetText(hWnd, wParam, reinterpret_cast<LPWSTR>(lParam));
    case WM_SETICON:
        return SetIcon(hWnd, wParam, reinterpret_cast<HICON>(lParam));
    case WM_GETICON:
        return GetIcon(hWnd, wParam);
    case WM_GETTEXTLENGTH: {
        UserGuard lock(UserLock());
        Window* w = Find(hWnd);
        // Counts characters without the terminator, so a buffer for WM_GETTEXT needs one more.
        return w ? static_cast<LRESULT>(w->text.size()) : 0;
    }
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBackground(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // Draws nothing itself, but the pair validates the update region; without it WM_PAINT
        // would keep coming back.
        if (BeginPaint(hWnd, &ps)) EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_WINDOWPOSCHANGED:
        OnPositionChanged(hWnd, reinterpret_cast<const WINDOWPOS*>(lParam));
        return 0;
    case WM_ACTIVATE:
        // A minimized window is activated without being given the focus.
        if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(hWnd)) SetFocusInternal(hWnd);
        return 0;
    case WM_MOUSEACTIVATE: {
        HWND parent = GetParent(hWnd);
        if (parent && (GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD)) {
            const LRESULT answer = SendTo(parent, WM_MOUSEACTIVATE, wParam, lParam);
            // A nonzero answer from the parent settles it; 0 falls through to MA_ACTIVATE.
            if (answer) return answer;
        }
        return MA_ACTIVATE;
    }
    case WM_SETCURSOR:
        return OnSetCursor(hWnd, wParam, lParam);
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU: {
        HWND parent = GetParent(hWnd);
        // The style is tested as well because GetParent answers the owner for a popup, and an
        // owner should not get these messages.
        if (parent && (GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD)) return SendTo(parent, Msg, wParam, lParam);
        return 0;
    }
    case WM_RBUTTONUP: {
        POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // WM_RBUTTONUP carries client coordinates while WM_CONTEXTMENU wants screen ones.
        // WM_NCRBUTTONUP below already has screen coordinates and needs no conversion.
        ClientToScreen(hWnd, &pt);
        SendContextMenu(hWnd, pt);
        return 0;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTMENU) {
            // The hit code travels in the low four bits of the command: 0xF090 + 5 gives 0xF095,
            // which the mask under WM_SYSCOMMAND turns back into SC_MOUSEMENU.
            SendTo(hWnd, WM_SYSCOMMAND, SC_MOUSEMENU + HTMENU, lParam);
            return 0;
        }
        // The caption, its buttons and the sizing borders (move_size_loop.h).
        if (Msg == WM_NCLBUTTONDOWN ? NonClientPress(hWnd, wParam, lParam)
                                    : NonClientDoubleClick(hWnd, wParam, lParam))
            return 0;
        // A press on a WS_HSCROLL / WS_VSCROLL bar is tracked by the standard controls.
        platform::controls::NonClientButtonDown(hWnd, wParam, lParam);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        // Alt, F10 and Alt with a letter lead into the menu bar.
        platform::controls::MenuKeyDefault(hWnd, Msg, wParam, lParam);
        return 0;
    case WM_NCRBUTTONUP:
        SendContextMenu(hWnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits hold details such as the sizing edge, so they are masked off for the
        // choice, while the helpers get the full wParam.
        switch (wParam & 0xFFF0) {
        case SC_MOVE:
        case SC_SIZE:
            RunMoveSizeLoop(hWnd, wParam, lParam);
            break;
        case SC_CLOSE:
            SendTo(hWnd, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(hWnd, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            ShowWindow(hWnd, SW_MAXIMIZE);
            break;
        case SC_RESTORE:
            ShowWindow(hWnd, SW_RESTORE);
            break;
        case SC_KEYMENU:
        case SC_MOUSEMENU:
            platform::controls::MenuBarSysCommand(hWnd, wParam, lParam);
            break;
        default:
            break;
        }
        return 0;
    case WM_CANCELMODE:
        // Capture held by another window is left alone.
        if (GetCapture() == hWnd) ReleaseCapture();
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return platform::controls::DefaultControlColor(reinterpret_cast<HDC>(wParam), Msg);
    case WM_SETREDRAW:
        SetRedraw(hWnd, wParam != FALSE);
        return 0;
    case WM_IME_CHAR:
        SendTo(hWnd, WM_CHAR, wParam, lParam);
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    default:
        return 0;
    }
}
}

// The default procedure's handling of presses and double clicks on a window's caption, its
// buttons and its sizing borders (see move_size_loop.h).
#include "platform/kernel/thread.h"
#include "platform/user/input.h"
#include "platform/user/move_size.h"
#include "platform/wm/caption_layout.h"
#include "platform/wm/move_size_loop.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// Turns presses and double clicks on the non-client area into WM_SYSCOMMAND messages sent to the
// same window. Caption, borders and system menu send theirs at once; a caption button first goes
// through TrackCaptionButton, which takes the capture and runs its own message loop until the
// button is released, Esc is pressed or the capture is lost. True tells the caller that the hit
// was handled, even when no command was sent.
DWORD StyleOf(HWND hwnd) {
    UserGuard lock(UserLock());
    const Window* w = Find(hwnd);
    return w ? w->style : 0;
}

// The WM_SYSCOMMAND a caption button gives; 0 when it is absent or disabled.
WPARAM ButtonCommand(const CaptionLayout& l, int hit, RECT* box) {
    switch (hit) {
    case HTCLOSE:
        *box = l.close;
        return RectIsEmpty(l.close) ? 0 : SC_CLOSE;
    case HTMAXBUTTON:
        *box = l.maximize;
        return RectIsEmpty(l.maximize) || !l.maximizeEnabled ? 0 : (l.zoomed ? SC_RESTORE : SC_MAXIMIZE);
    case HTMINBUTTON:
        *box = l.minimize;
        return RectIsEmpty(l.minimize) || !l.minimizeEnabled ? 0 : SC_MINIMIZE;
    default:
        return 0;
    }
}

// Holds a caption button down while the left button is: pushed while the pointer is on it,
// raised when it leaves. Releasing it on the button runs its command.
void TrackCaptionButton(HWND hwnd, int hit) {
    const CaptionLayout l = LayoutCaption(hwnd);
    RECT box{};
    const WPARAM command = ButtonCommand(l, hit, &box);
    // Nothing to hold: the button is absent or disabled, or the press is already over.
    if (!command || GetKeyState(VK_LBUTTON) >= 0) return;
    {
        UserGuard lock(UserLock());
        const Window* w = Find(hwnd);
        if (!w) return;
        const RECT window = WindowRectOnScreen(*w);
        // The layout is relative to the window, msg.pt to the screen: a box starting at 250 in a
        // window at 100 is tested from 350.
        box = RectOffset(box, window.left, window.top);
    }
    SetCapture(hwnd);
    SetPressedCaptionButton(hwnd, hit);
    bool over = true;
    bool released = false;
    POINT at{};
    MSG msg;
    while (!released && NextTrackingMessage(hwnd, &msg)) {
        const UINT m = msg.message;
        if (IsMouseMessage(m)) {
            at = msg.pt;
            const bool now = RectContains(box, at);
            if (now != over) {
                over = now;
                SetPressedCaptionButton(hwnd, over ? hit : 0);
            }
            // The key state also ends the loop when the button is up but no release message was
            // seen here.
            released = m == WM_LBUTTONUP || m == WM_NCLBUTTONUP || GetKeyState(VK_LBUTTON) >= 0;
            continue;
        }
        if (m == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            over = false;
            break;
        }
        if (m >= WM_KEYFIRST && m <= WM_KEYLAST) continue;
        DispatchMessageW(&msg);
    }
    SetPressedCaptionButton(hwnd, 0);
    if (GetCapture() == hwnd) ReleaseCapture();
    // Sent last, with the capture given back, because the command may close the window or start a
    // loop of its own. Sliding off before the release leaves over false, so nothing is sent.
    if (released && over && IsWindow(hwnd)) SendTo(hwnd, WM_SYSCOMMAND, command, MAKELPARAM(at.x, at.y));
}

} // namespace

bool NonClientPress(HWND hwnd, WPARAM hit, LPARAM screenPoint) {
    switch (hit) {
    case HTCAPTION:
        SendTo(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, screenPoint);
        return true;
    case HTLEFT:
    case HTRIGHT:
    case HTTOP:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOM:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
        if (!(StyleOf(hwnd) & WS_THICKFRAME)) return false;
        // HT* and WMSZ_* list the edges in the same order: HTBOTTOMRIGHT (17) - HTLEFT (10) +
        // WMSZ_LEFT (1) gives 8, WMSZ_BOTTOMRIGHT. The result fits the low four bits that
        // RunMoveSizeLoop reads as the edge.
        SendTo(hwnd, WM_SYSCOMMAND, SC_SIZE | (hit - HTLEFT + WMSZ_LEFT), screenPoint);
        return true;
    case HTCLOSE:
    case HTMAXBUTTON:
    case HTMINBUTTON:
        TrackCaptionButton(hwnd, static_cast<int>(hit));
        return true;
    case HTSYSMENU:
        SendTo(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, screenPoint);
        return true;
    default:
        return false;
    }
}

bool NonClientDoubleClick(HWND hwnd, WPARAM hit, LPARAM screenPoint) {
    switch (hit) {
    case HTCAPTION: {
        const DWORD style = StyleOf(hwnd);
        if (!(style & WS_MAXIMIZEBOX)) return true;
        const WPARAM command = (style & (WS_MAXIMIZE | WS_MINIMIZE)) ? SC_RESTORE : SC_MAXIMIZE;
        SendTo(hwnd, WM_SYSCOMMAND, command | HTCAPTION, screenPoint);
        return true;
    }
    case HTSYSMENU:
        SendTo(hwnd, WM_SYSCOMMAND, SC_CLOSE, screenPoint);
        return true;
    case HTCLOSE:
    case HTMAXBUTTON:
    case HTMINBUTTON:
        // The second press of a quick pair counts as a full press, so fast clicking loses none.
        return NonClientPress(hwnd, hit, screenPoint);
    default:
        return false;
    }
}

} // namespace platform::wm

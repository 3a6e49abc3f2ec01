// The modal loop that moves or sizes a window (WM_SYSCOMMAND SC_MOVE and SC_SIZE).
#include "platform/wm/move_size_loop.h"

#include <algorithm>

#include "platform/kernel/thread.h"
#include "platform/user/input.h"
#include "platform/user/move_size.h"
#include "platform/user/paint.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

constexpr LONG kKeyStep = 8; // pixels an arrow key moves the window or its edge

enum class Outcome { Accepted, Cancelled };

struct Loop {
    HWND hwnd = nullptr;
    bool sizing = false;
    int edge = 0;          // WMSZ_* while sizing; 0 until the keyboard picks an edge
    bool keyboard = false; // started from the keyboard (or a menu), not by a press
    POINT start{};         // the pointer when the loop began
    POINT pointer{};       // the pointer now
    POINT keys{};          // what the arrow keys added
    POINT applied{};       // the offset of the rectangle shown now
    RECT original{};       // screen coordinates
    RECT current{};
    POINT parentOrigin{};  // where the parent's client area lies on the screen
    MINMAXINFO limits{};
};

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT Proposed(const Loop& l, POINT d) {
    RECT r = l.original;
    if (!l.sizing) return RectOffset(r, d.x, d.y);
    const int e = l.edge;
    const bool left = e == WMSZ_LEFT || e == WMSZ_TOPLEFT || e == WMSZ_BOTTOMLEFT;
    const bool right = e == WMSZ_RIGHT || e == WMSZ_TOPRIGHT || e == WMSZ_BOTTOMRIGHT;
    const bool top = e == WMSZ_TOP || e == WMSZ_TOPLEFT || e == WMSZ_TOPRIGHT;
    const bool bottom = e == WMSZ_BOTTOM || e == WMSZ_BOTTOMLEFT || e == WMSZ_BOTTOMRIGHT;
    const LONG minW = std::max<LONG>(0, l.limits.ptMinTrackSize.x);
    const LONG minH = std::max<LONG>(0, l.limits.ptMinTrackSize.y);
    const LONG maxW = std::max(minW, l.limits.ptMaxTrackSize.x);
    const LONG maxH = std::max(minH, l.limits.ptMaxTrackSize.y);
    if (left) r.left = std::clamp(r.left + d.x, r.right - maxW, r.right - minW);
    if (right) r.right = std::clamp(r.right + d.x, r.left + minW, r.left + maxW);
    if (top) r.top = std::clamp(r.top + d.y, r.bottom - maxH, r.bottom - minH);
    if (bottom) r.bottom = std::clamp(r.bottom + d.y, r.top + minH, r.top + maxH);
    return r;
}

// One step to the offset the pointer and the keys make now. False when the window is gone.
bool Step(Loop& l) {
    const POINT d{l.pointer.x - l.start.x + l.keys.x, l.pointer.y - l.start.y + l.keys.y};
    if (d.x == l.applied.x && d.y == l.applied.y) return true;
    if (l.sizing && l.edge == 0) return true; // the keyboard has not picked an edge yet
    l.applied = d;
    RECT r = Proposed(l, d);
    SendTo(l.hwnd, l.sizing ? WM_SIZING : WM_MOVING, l.sizing ? static_cast<WPARAM>(l.edge) : 0,
           reinterpret_cast<LPARAM>(&r));
    if (!IsWindow(l.hwnd)) return false;
    if (SameRect(r, l.current)) return true;
    l.current = r;
    SetWindowPosInternal(l.hwnd, nullptr, r.left - l.parentOrigin.x, r.top - l.parentOrigin.y, r.right - r.left,
                         r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The whole window is dragged: what a new size uncovered is painted before the next step.
    if (l.sizing && IsWindow(l.hwnd)) RedrawWindow(l.hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return IsWindow(l.hwnd) != FALSE;
}

// An arrow key: the first one of a keyboard sizing picks the edge, every other one steps.
void ArrowKey(Loop& l, WPARAM vk) {
    if (l.sizing && l.edge == 0) {
        l.edge = vk == VK_LEFT ? WMSZ_LEFT : vk == VK_RIGHT ? WMSZ_RIGHT : vk == VK_UP ? WMSZ_TOP : WMSZ_BOTTOM;
        return;
    }
    if (vk == VK_LEFT) l.keys.x -= kKeyStep;
    if (vk == VK_RIGHT) l.keys.x += kKeyStep;
    if (vk == VK_UP) l.keys.y -= kKeyStep;
    if (vk == VK_DOWN) l.keys.y += kKeyStep;
}

Outcome Track(Loop& l) {
    MSG msg;
    while (NextTrackingMessage(l.hwnd, &msg)) {
        const UINT m = msg.message;
        if (IsMouseMessage(m)) {
            if (m == WM_MOUSEWHEEL || m == WM_MOUSEHWHEEL) continue;
            l.pointer = msg.pt;
            if (!Step(l)) return Outcome::Accepted;
            const bool leftUp = m == WM_LBUTTONUP || m == WM_NCLBUTTONUP;
            if (l.keyboard) {
                if (leftUp || m == WM_LBUTTONDOWN || m == WM_NCLBUTTONDOWN) return Outcome::Accepted;
            } else if (leftUp || GetKeyState(VK_LBUTTON) >= 0) {
                return Outcome::Accepted;
            }
            continue;
        }
        if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
            switch (msg.wParam) {
            case VK_ESCAPE:
                return Outcome::Cancelled;
            case VK_RETURN:
                return Outcome::Accepted;
            case VK_LEFT:
            case VK_RIGHT:
            case VK_UP:
            case VK_DOWN:
                ArrowKey(l, msg.wParam);
                if (!Step(l)) return Outcome::Accepted;
                break;
            default:
                break;
            }
            continue;
        }
        if (m >= WM_KEYFIRST && m <= WM_KEYLAST) continue; // the keyboard belongs to the loop
        DispatchMessageW(&msg);
    }
    return Outcome::Accepted;
}

} // namespace

MINMAXINFO DefaultMinMaxInfo(const RECT& work, DWORD style, DWORD exStyle) {
    const RECT frame = FrameInsets(nullptr, style, exStyle, true, false);
    MINMAXINFO mmi{};
    mmi.ptMaxSize = POINT{work.right - work.left + frame.left + frame.right,
                          work.bottom - work.top + frame.top + frame.bottom};
    mmi.ptMaxPosition = POINT{work.left - frame.left, work.top - frame.top};
    mmi.ptMinTrackSize = POINT{136, 39}; // SM_CXMINTRACK, SM_CYMINTRACK
    mmi.ptMaxTrackSize = POINT{mmi.ptMaxSize.x + 16, mmi.ptMaxSize.y + 16};
    return mmi;
}

bool IsMouseMessage(UINT m) {
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK);
}

bool NextTrackingMessage(HWND capture, MSG* msg) {
    for (;;) {
        if (!IsWindow(capture) || GetCapture() != capture) return false;
        if (PeekMessageW(msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg->message != WM_QUIT) return true;
            PostQuitMessage(static_cast<int>(msg->wParam));
            return false;
        }
        // Sent messages run inside PeekMessageW and may take the capture: look again first.
        if (!IsWindow(capture) || GetCapture() != capture) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
    }
}

void RunMoveSizeLoop(HWND hwnd, WPARAM command, LPARAM screenPoint) {
    Loop l;
    l.hwnd = hwnd;
    l.sizing = (command & 0xFFF0) == SC_SIZE;
    const int low = static_cast<int>(command & 0x0F);
    l.keyboard = low == 0;
    DWORD style, exStyle;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w || w->threadId != GetCurrentThreadId() || !IsVisibleLocked(*w)) return;
        style = w->style;
        exStyle = w->exStyle;
        l.original = WindowRectOnScreen(*w);
        if (Window* parent = ParentOf(*w); parent && !IsDesktop(parent->hwnd))
            l.parentOrigin = ClientOriginOnScreen(*parent);
    }
    if (style & (WS_MINIMIZE | WS_MAXIMIZE)) return;
    if (l.sizing) {
        if (!(style & WS_THICKFRAME)) return;
        if (!l.keyboard) {
            if (low < WMSZ_LEFT || low > WMSZ_BOTTOMRIGHT) return;
            l.edge = low;
        }
    }
    if (l.keyboard) {
        GetCursorPos(&l.start);
    } else {
        // The press that started it is over already: nothing to drag.
        if (GetKeyState(VK_LBUTTON) >= 0) return;
        l.start = POINT{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
    }
    l.pointer = l.start;
    l.current = l.original;

    SetCapture(hwnd);
    if (l.sizing) {
        l.limits = DefaultMinMaxInfo(ActiveDriver().Screen().workArea, style, exStyle);
        SendTo(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&l.limits));
    }
    SendTo(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    const Outcome outcome = Track(l);
    if (outcome == Outcome::Cancelled && IsWindow(hwnd) && !SameRect(l.current, l.original)) {
        const RECT& r = l.original;
        SetWindowPosInternal(hwnd, nullptr, r.left - l.parentOrigin.x, r.top - l.parentOrigin.y, r.right - r.left,
                             r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (GetCapture() == hwnd) ReleaseCapture();
    if (IsWindow(hwnd)) SendTo(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

} // namespace platform::wm

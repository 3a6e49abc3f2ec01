// Mouse tracking of a scroll bar: a press on an arrow or on the track asks the owner to
// scroll a line or a page, again and again while the button stays down over that part; a
// press on the thumb drags it, telling the owner each new position (SB_THUMBTRACK) and the
// final one (SB_THUMBPOSITION); every tracking ends with SB_ENDSCROLL.
//
// The bar never moves its own position: the owner answers the requests with SetScrollInfo or
// SetScrollPos. While the thumb is dragged it follows the pointer (the tracking position,
// SIF_TRACKPOS) whatever the owner does with the position.
//
// Tracking runs its own message loop with the capture held, as modal tracking does on
// Windows, so the window's own procedure never sees the captured mouse messages.
#include "platform/controls/scroll_bar_internal.h"

namespace platform::controls {

namespace {

constexpr UINT_PTR kRepeatTimer = 0xFFFA;
constexpr UINT kFirstRepeatDelay = 300; // ms before the first repetition
constexpr UINT kRepeatDelay = 50;       // ms between repetitions

struct Notifier {
    HWND to = nullptr;
    UINT message = WM_VSCROLL;
    LPARAM lParam = 0;

    void Send(WORD code, int pos = 0) const {
        if (to) SendMessageW(to, message, MAKEWPARAM(code, static_cast<WORD>(pos)), lParam);
    }
};

Notifier NotifierFor(const BarTarget& t, bool vertical) {
    Notifier n;
    if (t.bar == SB_CTL) {
        n.to = GetParent(t.hwnd);
        n.lParam = reinterpret_cast<LPARAM>(t.hwnd);
    } else {
        n.to = t.hwnd;
    }
    n.message = vertical ? WM_VSCROLL : WM_HSCROLL;
    return n;
}

WORD CodeOf(BarPart part) {
    switch (part) {
    case BarPart::LineUp:
        return SB_LINEUP;
    case BarPart::PageUp:
        return SB_PAGEUP;
    case BarPart::PageDown:
        return SB_PAGEDOWN;
    case BarPart::LineDown:
        return SB_LINEDOWN;
    default:
        return SB_ENDSCROLL;
    }
}

int Along(const BarLayout& l, POINT p) {
    return l.vertical ? p.y - l.bar.top : p.x - l.bar.left;
}

bool IsMouseMessage(UINT m) {
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK);
}

// The layout of the bar as it stands now; false when the bar is gone or disabled.
bool CurrentLayout(const BarTarget& t, BarLayout* layout, ScrollBarValues* values) {
    RECT rect;
    bool vertical = true;
    bool enabled = false;
    if (!DescribeBar(t, &rect, &vertical, values, &enabled) || !enabled) return false;
    *layout = LayoutBar(rect, vertical, *values, true);
    return true;
}

} // namespace

void TrackBar(const BarTarget& t, POINT screenPoint) {
    HWND hwnd = t.hwnd;
    BarLayout layout;
    ScrollBarValues values;
    if (!CurrentLayout(t, &layout, &values)) return;
    const BarPart part = HitBar(layout, screenPoint);
    if (part == BarPart::None) return;
    if ((part == BarPart::LineUp && (values.disabledArrows & ESB_DISABLE_LTUP)) ||
        (part == BarPart::LineDown && (values.disabledArrows & ESB_DISABLE_RTDN)))
        return;
    const Notifier notify = NotifierFor(t, layout.vertical);
    const int grab = Along(layout, screenPoint) - layout.thumbStart;
    int trackPos = values.pos;

    SetCapture(hwnd);
    if (part == BarPart::Thumb) {
        SetBarTracking(t, true, trackPos);
        RedrawBar(t, BarPart::None);
    } else {
        RedrawBar(t, part);
        notify.Send(CodeOf(part));
        SetTimer(hwnd, kRepeatTimer, kFirstRepeatDelay, nullptr);
    }

    bool over = true;
    while (IsWindow(hwnd) && GetCapture() == hwnd) {
        MSG msg;
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam)); // for the loops around this one
            break;
        }
        if (got < 0) break;
        // Input queued before the capture was taken may still come as non-client messages
        // (with screen coordinates), and the release may go to another window.
        if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) break;
        if (msg.hwnd == hwnd && (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE)) {
            POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
            if (msg.message == WM_MOUSEMOVE) ClientToScreen(hwnd, &p);
            if (!CurrentLayout(t, &layout, &values)) break;
            if (part == BarPart::Thumb) {
                const int next = PosFromThumb(layout, values, Along(layout, p) - grab);
                if (next != trackPos) {
                    trackPos = next;
                    SetBarTracking(t, true, trackPos);
                    RedrawBar(t, BarPart::None);
                    notify.Send(SB_THUMBTRACK, trackPos);
                }
            } else {
                const bool nowOver = HitBar(layout, p) == part;
                if (nowOver != over) {
                    over = nowOver;
                    RedrawBar(t, over ? part : BarPart::None);
                }
            }
            continue;
        }
        if (msg.hwnd == hwnd && msg.message == WM_TIMER && msg.wParam == kRepeatTimer) {
            POINT p;
            GetCursorPos(&p);
            if (!CurrentLayout(t, &layout, &values)) break;
            // A page request repeats only while the thumb has not reached the pointer.
            over = HitBar(layout, p) == part;
            if (over) notify.Send(CodeOf(part));
            RedrawBar(t, over ? part : BarPart::None);
            SetTimer(hwnd, kRepeatTimer, kRepeatDelay, nullptr);
            continue;
        }
        if (IsMouseMessage(msg.message)) {
            if (GetKeyState(VK_LBUTTON) >= 0) break; // released where the bar did not see it
            continue;                                // the bar holds the mouse
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }

    if (!IsWindow(hwnd)) return;
    KillTimer(hwnd, kRepeatTimer);
    if (GetCapture() == hwnd) ReleaseCapture();
    if (part == BarPart::Thumb) {
        notify.Send(SB_THUMBPOSITION, trackPos);
        if (!IsWindow(hwnd)) return;
        SetBarTracking(t, false, 0);
    }
    notify.Send(SB_ENDSCROLL);
    if (IsWindow(hwnd)) RedrawBar(t, BarPart::None);
}

} // namespace platform::controls

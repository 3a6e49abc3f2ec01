// The "ScrollBar" window class: a horizontal (SBS_HORZ) or vertical (SBS_VERT) bar that
// reports presses to its parent as WM_HSCROLL / WM_VSCROLL with its own handle in lParam.
// Its range starts empty; the SBM_ messages set and read its values.
#include "platform/controls/paint_message.h"
#include "platform/controls/scroll_bar_internal.h"

namespace platform::controls {

namespace {

// Runs a scroll-bar control whose values live in a state object attached to the window under this
// property name from WM_NCCREATE to WM_NCDESTROY. Messages that set values pass through one helper
// that applies them, repaints on request and gives back the position kept. A press hands control
// to the shared tracking loop, which reads and changes the same state through ControlBarValues and
// paints through PaintControlBar.
constexpr LPCWSTR kStateProp = L"Quarnel.ScrollBar";

struct ControlState {
    ScrollBarValues values; // 0..0: nothing to scroll
};

ControlState* State(HWND hwnd) {
    return StateOf<ControlState>(hwnd, kStateProp);
}

void RedrawBar(HWND hwnd) {
    RedrawBar(BarTarget{hwnd, SB_CTL}, BarPart::None);
}

int SetValues(HWND hwnd, ControlState& s, const SCROLLINFO& si, bool redraw) {
    ApplyScrollInfo(s.values, si);
    if (redraw) RedrawBar(hwnd);
    return s.values.pos;
}

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    ControlState* s = State(hwnd);
    // Messages can arrive before WM_NCCREATE and after WM_NCDESTROY, when there is no state; the
    // cases below rely on this test and use `s` unchecked.
    if (!s && msg != WM_NCCREATE) return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NCCREATE:
        // FALSE here makes the creation of the window fail, so a control does not live on without
        // state.
        if (!AttachState(hwnd, kStateProp, std::make_unique<ControlState>())) return FALSE;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY:
        ReleaseState<ControlState>(hwnd, kStateProp);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintMessage(hwnd, msg, wParam,
                     [&](HDC dc, const RECT&) { PaintControlBar(hwnd, dc, BarPart::None); });
        return PaintAnswer(msg);
    case WM_LBUTTONDOWN:
    // With CS_DBLCLKS the second of two quick presses comes as a double click; it must scroll like
    // the first.
    case WM_LBUTTONDBLCLK: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hwnd, &p);
        TrackBar(BarTarget{hwnd, SB_CTL}, p);
        return 0;
    }
    case WM_ENABLE:
    case WM_STYLECHANGED:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case SBM_SETPOS: {
        // Read first, because SetValues answers the new position and the message answers the
        // previous one.
        const int old = s->values.pos;
        SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, static_cast<int>(wParam), 0};
        SetValues(hwnd, *s, si, lParam != 0);
        return old;
    }
    case SBM_GETPOS:
        return s->values.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        const int old = s->values.pos;
        SCROLLINFO si{sizeof si, SIF_RANGE, static_cast<int>(wParam), static_cast<int>(lParam), 0, 0, 0};
        SetValues(hwnd, *s, si, msg == SBM_SETRANGEREDRAW);
        // The old position is reported only if the new range moved it: at 50, a range of 0..30
        // moves it to 30 and the answer is 50.
        return s->values.pos != old ? old : 0;
    }
    case SBM_GETRANGE:
        if (wParam) *reinterpret_cast<LPINT>(wParam) = s->values.min;
        if (lParam) *reinterpret_cast<LPINT>(lParam) = s->values.max;
        return 0;
    case SBM_SETSCROLLINFO: {
        const auto* si = reinterpret_cast<const SCROLLINFO*>(lParam);
        if (!si) return 0;
        return SetValues(hwnd, *s, *si, wParam != 0);
    }
    case SBM_GETSCROLLINFO: {
        auto* si = reinterpret_cast<SCROLLINFO*>(lParam);
        if (!si || !(si->fMask & SIF_ALL)) return FALSE;
        ReadScrollInfo(s->values, *si);
        return TRUE;
    }
    case SBM_ENABLE_ARROWS:
        s->values.disabledArrows = static_cast<UINT>(wParam) & ESB_DISABLE_BOTH;
        RedrawBar(hwnd);
        return TRUE;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

const bool scroll_bar_registered = AddControlClass(WC_SCROLLBARW, ScrollBarProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);

} // namespace

// The pointer leads into the window's state and ends with it, so fetch it again after anything
// that may destroy the window.
ScrollBarValues* ControlBarValues(HWND hwnd) {
    ControlState* s = State(hwnd);
    return s ? &s->values : nullptr;
}

void PaintControlBar(HWND hwnd, HDC dc, BarPart pressed) {
    ControlState* s = State(hwnd);
    if (!s) return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    const bool vertical = (GetWindowLongW(hwnd, GWL_STYLE) & SBS_VERT) != 0;
    const bool enabled =
        IsWindowEnabled(hwnd) && HasScrollRange(s->values) && s->values.disabledArrows != ESB_DISABLE_BOTH;
    HBRUSH track = nullptr;
    if (HWND parent = GetParent(hwnd)) {
        // The parent may choose the track's brush.
        const LRESULT answer = SendMessageW(parent, WM_CTLCOLORSCROLLBAR, reinterpret_cast<WPARAM>(dc),
                                            reinterpret_cast<LPARAM>(hwnd));
        track = reinterpret_cast<HBRUSH>(answer);
        // The parent's handler ran in between and may have destroyed this control, which would
        // leave the earlier pointer dangling.
        s = State(hwnd);
        if (!s) return;
    }
    const BarLayout layout = LayoutBar(rc, vertical, s->values, enabled);
    PaintBar(dc, layout, enabled, s->values.disabledArrows, pressed, track);
}

} // namespace platform::controls

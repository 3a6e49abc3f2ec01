// The scroll-bar functions (SetScrollInfo, GetScrollInfo, SetScrollPos, GetScrollPos,
// SetScrollRange, GetScrollRange, ShowScrollBar, EnableScrollBar) and the bars of windows
// with WS_HSCROLL / WS_VSCROLL.
//
// A window's bars live in its non-client area, which the window manager reserves while the
// style bit is set. Showing or hiding a bar therefore sets or clears WS_HSCROLL / WS_VSCROLL
// and recomputes the frame. A bar appears when its range is larger than its page and
// disappears otherwise, unless SIF_DISABLENOSCROLL keeps it, disabled. A window's bar that
// was never set runs from 0 to 100; a "ScrollBar" control's starts empty. For SB_CTL every
// function sends the control's SBM_ message, so subclassing sees it.
#include <mutex>
#include <unordered_map>

#include "platform/controls/scroll_bar_internal.h"

namespace platform::controls {

namespace {

// Stores the horizontal and vertical bar values of ordinary windows in one process-wide table and
// builds the public scroll-bar functions on it. Values are changed or copied out under the table's
// lock, and style changes, frame updates and painting follow after it is released, because those
// can run window procedures that call back in here. Whether a bar is shown is kept apart, in the
// window's style bits. The tracking loop reaches both kinds of bar through DescribeBar,
// SetBarTracking and RedrawBar, which choose between this table and the control's own state.
struct WindowBars {
    ScrollBarValues horz{0, 100};
    ScrollBarValues vert{0, 100};
};

// `lock` guards the map and every value in it, so a reference to an entry must not outlive the
// guard in WithBar.
struct BarTable {
    std::mutex lock;
    std::unordered_map<HWND, WindowBars> bars;
};

BarTable& Table() {
    // Allocated once and not deleted, so no destructor takes the table away at exit while another
    // thread still uses it.
    static BarTable* t = new BarTable; // shared by every thread for the life of the process
    return *t;
}

// Window handles are never reused, so entries of destroyed windows are only dropped now and
// then, when the table has grown.
void PruneLocked(BarTable& t) {
    // Shared by all threads like the table, and touched only while its lock is held.
    static std::size_t nextPrune = 64;
    if (t.bars.size() < nextPrune) return;
    for (auto it = t.bars.begin(); it != t.bars.end();)
        it = IsWindow(it->first) ? std::next(it) : t.bars.erase(it);
    // Waiting for the table to double keeps the full scan rare: 50 survivors put the next one at
    // 100 entries, 10 put it at 64.
    nextPrune = std::max<std::size_t>(64, t.bars.size() * 2);
}

// Anything but SB_HORZ means the vertical bar here, so the public functions reject other codes
// before they come this far.
ScrollBarValues& BarOf(WindowBars& w, int bar) {
    return bar == SB_HORZ ? w.horz : w.vert;
}

DWORD StyleBit(int bar) {
    return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
}

bool HasBarStyle(HWND hwnd, int bar) {
    return (static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)) & StyleBit(bar)) != 0;
}

// Runs `change` on the window's values under the table's lock.
template <typename F> auto WithBar(HWND hwnd, int bar, F change) {
    BarTable& t = Table();
    // The mutex is not recursive: `change` must not call WithBar again, nor send messages that
    // could lead back to it.
    std::lock_guard guard(t.lock);
    auto it = t.bars.find(hwnd);
    // The first access creates the entry with its defaults, even if it only reads. Pruning comes
    // before the insertion, so the iterator used below is the fresh one.
    if (it == t.bars.end()) {
        PruneLocked(t);
        it = t.bars.emplace(hwnd, WindowBars{}).first;
    }
    // The plain `auto` return type drops references, so what leaves the lock is a copy.
    return change(BarOf(it->second, bar));
}

// Shows or hides a window's bar by its style bit; the frame is computed again at once.
void ShowWindowBar(HWND hwnd, int bar, bool show) {
    const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const DWORD next = show ? (style | StyleBit(bar)) : (style & ~StyleBit(bar));
    // The bar is already in the wanted state; stopping here spares the window a needless frame
    // change.
    if (next == style) return;
    SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(next));
    // Changing the style alone does not move the client area; SWP_FRAMECHANGED has the frame
    // worked out again. This sends messages to the window, so the table's lock must not be held.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void RedrawWindowBar(HWND hwnd, int bar, BarPart pressed) {
    // Without the style bit there is no room reserved for the bar, and painting would land on
    // other parts of the window. The stored values are kept either way.
    if (!HasBarStyle(hwnd, bar) || !IsWindowVisible(hwnd)) return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc) return;
    PaintWindowBars(hwnd, dc, bar, pressed);
    ReleaseDC(hwnd, dc);
}

bool IsWindowBar(int bar) {
    return bar == SB_HORZ || bar == SB_VERT;
}

} // namespace

ScrollBarValues WindowBarValues(HWND hwnd, int bar) {
    return WithBar(hwnd, bar, [](ScrollBarValues& v) { return v; });
}

void SetWindowBarTracking(HWND hwnd, int bar, bool tracking, int trackPos) {
    WithBar(hwnd, bar, [&](ScrollBarValues& v) {
        v.tracking = tracking;
        v.trackPos = trackPos;
        return 0;
    });
}

bool WindowBarRect(HWND hwnd, int bar, RECT* rect) {
    if (!IsWindowBar(bar) || !HasBarStyle(hwnd, bar)) return false;
    RECT window, client;
    POINT origin{0, 0};
    // The client area excludes the bars, so each bar lies directly outside one of its edges.
    // Example: window at (100, 100), client origin at (104, 130), client size 200 by 150, bars 17
    // thick. The vertical bar is then 204, 30, 221, 180 and the horizontal one 4, 180, 204, 197.
    if (!GetWindowRect(hwnd, &window) || !GetClientRect(hwnd, &client) || !ClientToScreen(hwnd, &origin))
        return false;
    const int left = origin.x - window.left;
    const int top = origin.y - window.top;
    const int right = left + client.right;
    const int bottom = top + client.bottom;
    const int thick = GetSystemMetrics(bar == SB_VERT ? SM_CXVSCROLL : SM_CYHSCROLL);
    if (bar == SB_VERT) {
        if (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR)
            *rect = RECT{left - thick, top, left, bottom};
        else
            *rect = RECT{right, top, right + thick, bottom};
    } else {
        *rect = RECT{left, bottom, right, bottom + thick};
    }
    return true;
}

// These are the same conditions DescribeBar applies to a control, plus the style bit, as a hidden
// bar takes no input.
bool WindowBarEnabled(HWND hwnd, int bar) {
    if (!HasBarStyle(hwnd, bar) || !IsWindowEnabled(hwnd)) return false;
    const ScrollBarValues v = WindowBarValues(hwnd, bar);
    return HasScrollRange(v) && v.disabledArrows != ESB_DISABLE_BOTH;
}

void PaintWindowBars(HWND hwnd, HDC dc, int onlyBar, BarPart pressed) {
    // Indexed by the bar codes themselves: SB_HORZ is 0 and SB_VERT is 1.
    RECT rects[2];
    bool has[2] = {false, false};
    for (int bar : {SB_HORZ, SB_VERT}) {
        has[bar] = WindowBarRect(hwnd, bar, &rects[bar]);
        if (!has[bar] || (onlyBar != SB_BOTH && onlyBar != bar)) continue;
        const ScrollBarValues v = WindowBarValues(hwnd, bar);
        const bool enabled = WindowBarEnabled(hwnd, bar);
        const BarLayout layout = LayoutBar(rects[bar], bar == SB_VERT, v, enabled);
        // Only a redraw of a single bar can show a pressed part; when both are painted the code
        // could belong to either.
        PaintBar(dc, layout, enabled, v.disabledArrows, onlyBar == bar ? pressed : BarPart::None, nullptr);
    }
    // Needs both rectangles, and is left alone when a single bar is redrawn during tracking.
    if (has[SB_HORZ] && has[SB_VERT] && onlyBar == SB_BOTH) {
        // The square where the two bars meet.
        RECT corner{rects[SB_VERT].left, rects[SB_HORZ].top, rects[SB_VERT].right, rects[SB_HORZ].bottom};
        FillRect(dc, &corner, SysBrush(COLOR_BTNFACE));
    }
}

// ---- what the tracking loop asks, for both kinds of bar ----

bool DescribeBar(const BarTarget& t, RECT* screenRect, bool* vertical, ScrollBarValues* values,
                 bool* enabled) {
    if (!IsWindow(t.hwnd)) return false;
    if (t.bar == SB_CTL) {
        // The tracking loop asks again after its owner has handled messages, so the control may
        // have lost its state since the last call.
        ScrollBarValues* v = ControlBarValues(t.hwnd);
        if (!v) return false;
        RECT client;
        GetClientRect(t.hwnd, &client);
        POINT origin{0, 0};
        ClientToScreen(t.hwnd, &origin);
        *screenRect = client;
        OffsetBy(*screenRect, origin.x, origin.y);
        *vertical = (GetWindowLongW(t.hwnd, GWL_STYLE) & SBS_VERT) != 0;
        *values = *v;
        *enabled = IsWindowEnabled(t.hwnd) && HasScrollRange(*v) && v->disabledArrows != ESB_DISABLE_BOTH;
        return true;
    }
    RECT rect, window;
    if (!WindowBarRect(t.hwnd, t.bar, &rect) || !GetWindowRect(t.hwnd, &window)) return false;
    // WindowBarRect answers in window coordinates, while the loop compares with screen points.
    OffsetBy(rect, window.left, window.top);
    *screenRect = rect;
    *vertical = t.bar == SB_VERT;
    *values = WindowBarValues(t.hwnd, t.bar);
    *enabled = WindowBarEnabled(t.hwnd, t.bar);
    return true;
}

void SetBarTracking(const BarTarget& t, bool tracking, int trackPos) {
    if (t.bar == SB_CTL) {
        // The state may already be gone when a drag ends; there is nothing left to reset then.
        if (ScrollBarValues* v = ControlBarValues(t.hwnd)) {
            v->tracking = tracking;
            v->trackPos = trackPos;
        }
        return;
    }
    SetWindowBarTracking(t.hwnd, t.bar, tracking, trackPos);
}

void RedrawBar(const BarTarget& t, BarPart pressed) {
    if (t.bar != SB_CTL) {
        RedrawWindowBar(t.hwnd, t.bar, pressed);
        return;
    }
    // Painted directly instead of by invalidation: the control's WM_PAINT draws with no part
    // pressed, so the pressed look can only come from here.
    if (!IsWindowVisible(t.hwnd)) return;
    HDC dc = GetDC(t.hwnd);
    if (!dc) return;
    PaintControlBar(t.hwnd, dc, pressed);
    ReleaseDC(t.hwnd, dc);
}

} // namespace platform::controls

using namespace platform::controls;

extern "C" {

PLATFORM_API int WINAPI SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw) {
    if (!lpsi || !IsWindow(hwnd)) {
        SetLastError(!lpsi ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // The control applies the values itself and answers its resulting position.
    if (nBar == SB_CTL)
        return static_cast<int>(SendMessageW(hwnd, SBM_SETSCROLLINFO, static_cast<WPARAM>(redraw),
                                             reinterpret_cast<LPARAM>(lpsi)));
    if (!IsWindowBar(nBar)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const SCROLLINFO si = *lpsi;
    // Answers the position after clamping, which can differ from the one asked for: 500 in 0..100
    // without a page gives 100.
    const int pos = WithBar(hwnd, nBar, [&](ScrollBarValues& v) {
        ApplyScrollInfo(v, si);
        return v.pos;
    });
    // Only a new range or page decides whether the bar shows; a call that sets just the position
    // leaves the style alone. With 0..100 a page of 101 hides the bar, or keeps it disabled under
    // SIF_DISABLENOSCROLL. This happens even if `redraw` is FALSE.
    if (si.fMask & (SIF_RANGE | SIF_PAGE)) {
        const bool needed = HasScrollRange(WindowBarValues(hwnd, nBar));
        if (needed || (si.fMask & SIF_DISABLENOSCROLL))
            ShowWindowBar(hwnd, nBar, true);
        else
            ShowWindowBar(hwnd, nBar, false);
    }
    if (redraw) RedrawWindowBar(hwnd, nBar, BarPart::None);
    return pos;
}

PLATFORM_API BOOL WINAPI GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi) {
    if (!lpsi || !IsWindow(hwnd)) {
        SetLastError(!lpsi ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (nBar == SB_CTL) return SendMessageW(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(lpsi)) != 0;
    // A mask that names none of the known parts is refused, as the control does for
    // SBM_GETSCROLLINFO.
    if (!IsWindowBar(nBar) || !(lpsi->fMask & SIF_ALL)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const ScrollBarValues v = WindowBarValues(hwnd, nBar);
    ReadScrollInfo(v, *lpsi);
    return TRUE;
}

PLATFORM_API int WINAPI SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw) {
    if (nBar == SB_CTL)
        return static_cast<int>(SendMessageW(hWnd, SBM_SETPOS, static_cast<WPARAM>(nPos), bRedraw));
    if (!IsWindow(hWnd) || !IsWindowBar(nBar)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Fetched before the change because SetScrollInfo answers the new position: moving from 20 to
    // 30 answers 20.
    const int old = WindowBarValues(hWnd, nBar).pos;
    SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, nPos, 0};
    SetScrollInfo(hWnd, nBar, &si, bRedraw);
    return old;
}

PLATFORM_API int WINAPI GetScrollPos(HWND hWnd, int nBar) {
    if (nBar == SB_CTL) return static_cast<int>(SendMessageW(hWnd, SBM_GETPOS, 0, 0));
    if (!IsWindow(hWnd) || !IsWindowBar(nBar)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return WindowBarValues(hWnd, nBar).pos;
}

PLATFORM_API BOOL WINAPI SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
    if (nBar == SB_CTL) {
        // A negative bound is widened to the message parameter and narrowed back to int by the
        // control, so -5 arrives as -5.
        SendMessageW(hWnd, bRedraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(nMinPos),
                     nMaxPos);
        return TRUE;
    }
    if (!IsWindow(hWnd) || !IsWindowBar(nBar)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SCROLLINFO si{sizeof si, SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    // Going through SetScrollInfo also shows or hides the bar: a range of 0..0 hides it, and so
    // does a reversed one, which is stored as empty.
    SetScrollInfo(hWnd, nBar, &si, bRedraw);
    return TRUE;
}

PLATFORM_API BOOL WINAPI GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos) {
    // Both pointers are required for either kind of bar, although the control's SBM_GETRANGE
    // accepts a null for each.
    if (!lpMinPos || !lpMaxPos) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (nBar == SB_CTL) {
        SendMessageW(hWnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(lpMinPos),
                     reinterpret_cast<LPARAM>(lpMaxPos));
        return TRUE;
    }
    if (!IsWindow(hWnd) || !IsWindowBar(nBar)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const ScrollBarValues v = WindowBarValues(hWnd, nBar);
    *lpMinPos = v.min;
    *lpMaxPos = v.max;
    return TRUE;
}

PLATFORM_API BOOL WINAPI ShowScrollBar(HWND hWnd, int wBar, BOOL bShow) {
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    switch (wBar) {
    case SB_CTL:
        // A control is a window of its own, so it is shown or hidden as a whole and no style bit
        // of another window changes.
        ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE);
        return TRUE;
    case SB_HORZ:
    case SB_VERT:
        // The values stay untouched, and the next SetScrollInfo with a range or page decides anew
        // whether the bar shows.
        ShowWindowBar(hWnd, wBar, bShow != FALSE);
        return TRUE;
    case SB_BOTH: {
        // Both bits change in one step, so the frame is computed once and the window never passes
        // through a state with a single bar.
        const DWORD style = static_cast<DWORD>(GetWindowLongW(hWnd, GWL_STYLE));
        const DWORD bits = WS_HSCROLL | WS_VSCROLL;
        const DWORD next = bShow ? (style | bits) : (style & ~bits);
        if (next != style) {
            SetWindowLongW(hWnd, GWL_STYLE, static_cast<LONG>(next));
            SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                         SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return TRUE;
    }
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
}

PLATFORM_API BOOL WINAPI EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows) {
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const UINT arrows = wArrows & ESB_DISABLE_BOTH;
    // The control answers TRUE; a window that does not know the message normally answers 0, which
    // becomes FALSE here.
    if (wSBflags == SB_CTL) return SendMessageW(hWnd, SBM_ENABLE_ARROWS, arrows, 0) != 0;
    if (wSBflags != SB_HORZ && wSBflags != SB_VERT && wSBflags != SB_BOTH) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (int bar : {SB_HORZ, SB_VERT}) {
        if (wSBflags != SB_BOTH && static_cast<int>(wSBflags) != bar) continue;
        // The arrow bits are stored even for a bar that is not shown and take effect once it
        // appears; the redraw below skips it until then. Zero enables both arrows again.
        WithBar(hWnd, bar, [&](ScrollBarValues& v) {
            v.disabledArrows = arrows;
            return 0;
        });
        RedrawWindowBar(hWnd, bar, BarPart::None);
    }
    return TRUE;
}
}

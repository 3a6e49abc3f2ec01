// The trackbar ("msctls_trackbar32"): a thumb on a channel between a minimum and a maximum,
// with tick marks. The user's moves are reported to the parent as WM_HSCROLL (WM_VSCROLL for
// TBS_VERT) with a TB_ code, the trackbar's handle in lParam and, for TB_THUMBTRACK and
// TB_THUMBPOSITION, the position in the high word; each gesture ends with TB_ENDTRACK.
// TBM_SETPOS and TBM_SETRANGE move the thumb without notices; positions are kept in range.
//
//   key Left/Up, Right/Down ... TB_LINEUP / TB_LINEDOWN by the line size; on release TB_ENDTRACK
//   key PgUp, PgDn ............ TB_PAGEUP / TB_PAGEDOWN by the page size (a fifth of the range
//                               unless TBM_SETPAGESIZE set it)
//   key Home, End ............. TB_TOP / TB_BOTTOM
//   press on the channel ...... TB_PAGEUP or TB_PAGEDOWN, repeated while held; on release
//                               TB_ENDTRACK
//   drag of the thumb ......... TB_THUMBTRACK per move; on release TB_THUMBPOSITION, TB_ENDTRACK
#include <algorithm>
#include <cstdint>

#include "platform/controls/control_common.h"
#include "platform/controls/paint_message.h"

namespace platform::controls {

namespace {

constexpr WCHAR kTrackbarProp[] = L"Quarnel.Trackbar";
constexpr UINT_PTR kTrackbarRepeatTimer = 1;
constexpr UINT kRepeatDelayMs = 400; // before a held press on the channel repeats
constexpr UINT kRepeatMs = 100;
constexpr int kThumbAlong = 11; // the thumb's width along the channel
constexpr int kEnd = 8;         // from the control's ends to the channel
constexpr int kTick = 3;        // length of a tick mark
constexpr int kTickGap = 2;     // between the thumb and the ticks

// State of one trackbar. low and high are kept as they were set and may be in reverse order, so
// calculations go through Lo and Hi. A press starts either a drag or paging, and the release or a
// loss of capture clears both.
struct Trackbar {
    HWND hwnd = nullptr;
    DWORD style = 0;
    int low = 0;
    int high = 100;
    int pos = 0;
    int line = 1;
    int page = -1; // -1: a fifth of the range
    int freq = 1;
    bool focused = false;
    bool dragging = false;
    // Distance from the thumb's start to the pointer at the moment of the press.
    int dragOffset = 0;
    int paging = 0;  // -1 or +1 while the channel is held
    int pointer = 0; // last pointer position along the channel while paging
};

Trackbar* TrackbarGet(HWND hwnd) {
    return StateOf<Trackbar>(hwnd, kTrackbarProp);
}

bool Vertical(const Trackbar& t) {
    return (t.style & TBS_VERT) != 0;
}
bool Ticks(const Trackbar& t) {
    return !(t.style & TBS_NOTICKS);
}
// Minimum and maximum can be set by separate messages, so low may lie above high for a while. Low
// 50 with high 10 counts as the range 10 to 50.
int Lo(const Trackbar& t) {
    return std::min(t.low, t.high);
}
int Hi(const Trackbar& t) {
    return std::max(t.low, t.high);
}
// Takes 64 bits so that callers can add a line or page to a position near the limits of int before
// it is brought into range. std::clamp needs ordered bounds, which Lo and Hi provide.
int Clamp(const Trackbar& t, std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, Lo(t), Hi(t)));
}
// A range of 0 to 100 gives 20. A range of 0 to 3 gives 0 by division and is raised to 1, so that
// paging still moves. A set size of 0 is kept; a negative one brings back the fifth.
int PageSize(const Trackbar& t) {
    return t.page >= 0 ? t.page : std::max(1, (Hi(t) - Lo(t)) / 5);
}

// ---- geometry (along the channel / across it) ----

struct Geometry {
    // Coordinates are client pixels with exclusive ends, on axes that ignore orientation; Make
    // turns them into real rectangles. Nothing is cached: each user measures again, so a changed
    // size or position needs no update here.
    int length = 0; // along
    int across = 0;
    int channelA = 0; // channel ends along
    int channelB = 0;
    int center = 0;   // the channel's middle across
    int thumbTop = 0; // thumb across
    int thumbBottom = 0;
    int thumbStart = 0; // thumb along
};

// a is along the channel, c across it. The pairs 8, 2 and 19, 22 become {8, 2, 19, 22} when
// horizontal and {2, 8, 22, 19} when vertical.
RECT Make(bool vertical, int a0, int c0, int a1, int c1) {
    return vertical ? RECT{c0, a0, c1, a1} : RECT{a0, c0, a1, c1};
}

// The number of pixels the thumb's start can travel. A control 200 long has a channel from 8 to
// 192, so 184 - 11 = 173. The minimum of 1 keeps the division in PosFromThumbStart valid on tiny
// controls.
int TrackbarUsable(const Geometry& g) {
    return std::max(1, g.channelB - g.channelA - kThumbAlong);
}

int ThumbStartFor(const Trackbar& t, const Geometry& g, int pos) {
    const std::int64_t span = static_cast<std::int64_t>(Hi(t)) - Lo(t);
    // An empty range has one position only; this also avoids dividing by zero.
    if (span <= 0) return g.channelA;
    // The product needs 64 bits for large ranges. With 173 pixels of travel and a range of 0 to
    // 100, position 50 gives 8 + 8650 / 100 = 94, rounded down.
    return g.channelA + static_cast<int>((static_cast<std::int64_t>(pos) - Lo(t)) * TrackbarUsable(g) / span);
}

Geometry TrackbarMeasure(const Trackbar& t) {
    RECT client{};
    GetClientRect(t.hwnd, &client);
    Geometry g;
    const bool v = Vertical(t);
    g.length = v ? client.bottom : client.right;
    g.across = v ? client.right : client.bottom;
    g.channelA = kEnd;
    // However short the control is, the channel stays at least one thumb long.
    g.channelB = std::max(g.channelA + kThumbAlong, g.length - kEnd);
    const int zone = Ticks(t) ? kTick + kTickGap : 0;
    // TBS_TOP moves the ticks to the side before the thumb, TBS_BOTH puts them on both sides, and
    // with neither they come after it. PaintTicks repeats these conditions and has to agree with
    // them.
    const bool before = Ticks(t) && (t.style & (TBS_TOP | TBS_BOTH));
    const bool after = Ticks(t) && (!(t.style & TBS_TOP) || (t.style & TBS_BOTH));
    const int room = g.across - 4 - (before ? zone : 0) - (after ? zone : 0);
    // For a control 30 across with ticks after the thumb, room is 30 - 4 - 5 = 21, so the thumb is
    // 20 and runs from 2 to 22. The lower bound keeps a thumb of 6 even where there is no room.
    const int thumb = std::clamp(room, 6, 20);
    g.thumbTop = 2 + (before ? zone : 0);
    g.thumbBottom = g.thumbTop + thumb;
    g.center = (g.thumbTop + g.thumbBottom) / 2;
    // Comes last because it reads the channel ends set above.
    g.thumbStart = ThumbStartFor(t, g, t.pos);
    return g;
}

// The reverse of ThumbStartFor, used while dragging. Starts beyond the channel are allowed, as
// Clamp brings the result back into range.
int PosFromThumbStart(const Trackbar& t, const Geometry& g, int start) {
    const std::int64_t span = static_cast<std::int64_t>(Hi(t)) - Lo(t);
    const std::int64_t offset = start - g.channelA;
    const std::int64_t usable = TrackbarUsable(g);
    // Adding half the divisor rounds to the nearest position and so undoes the rounding down in
    // ThumbStartFor. Start 94 gives (8600 + 86) / 173 = 50; without the half it would be 49.
    return Clamp(t, Lo(t) + (offset * span + usable / 2) / usable);
}

RECT ThumbRect(const Trackbar& t, const Geometry& g) {
    return Make(Vertical(t), g.thumbStart, g.thumbTop, g.thumbStart + kThumbAlong, g.thumbBottom);
}

RECT ChannelRect(const Trackbar& t, const Geometry& g) {
    // Four pixels thick around the centre: a centre at 12 gives 10 to 14.
    return Make(Vertical(t), g.channelA, g.center - 2, g.channelB, g.center + 2);
}

// ---- painting ----

void TrackbarFill(HDC dc, const RECT& r, int color) {
    FillRect(dc, &r, SysBrush(color));
}

void PaintTicks(const Trackbar& t, HDC dc, const Geometry& g) {
    if (!Ticks(t)) return;
    const bool v = Vertical(t);
    const bool before = (t.style & (TBS_TOP | TBS_BOTH)) != 0;
    const bool after = !(t.style & TBS_TOP) || (t.style & TBS_BOTH);
    auto tick = [&](int pos, int extra) {
        // Half a thumb is added so that a mark lines up with the middle of the thumb at that
        // position. Position 50, with the thumb starting at 94, is marked at 99.
        const int a = ThumbStartFor(t, g, pos) + kThumbAlong / 2;
        if (before)
            TrackbarFill(dc, Make(v, a, g.thumbTop - kTickGap - kTick - extra, a + 1, g.thumbTop - kTickGap),
                 COLOR_BTNTEXT);
        if (after)
            TrackbarFill(dc, Make(v, a, g.thumbBottom + kTickGap, a + 1, g.thumbBottom + kTickGap + kTick + extra),
                 COLOR_BTNTEXT);
    };
    // The ends are always marked, a little longer; TBS_AUTOTICKS adds one per frequency step.
    tick(Lo(t), 1);
    tick(Hi(t), 1);
    // A frequency of zero or less would keep the loop below from reaching the upper end.
    if ((t.style & TBS_AUTOTICKS) && t.freq > 0) {
        // Stops short of the upper end, which is marked already. A range of 0 to 100 with
        // frequency 25 adds 25, 50 and 75. The 64-bit counter cannot overflow when the range ends
        // near the largest int.
        for (std::int64_t p = static_cast<std::int64_t>(Lo(t)) + t.freq; p < Hi(t); p += t.freq)
            tick(static_cast<int>(p), 0);
    }
}

// The thumb: a raised block, pointed towards the ticks when they are on one side only.
void PaintThumb(const Trackbar& t, HDC dc, const Geometry& g, bool enabled) {
    const bool v = Vertical(t);
    const bool pointed = Ticks(t) && !(t.style & TBS_BOTH);
    const bool pointsBefore = (t.style & TBS_TOP) != 0;
    // The point takes 5 rows out of the thumb's depth, so a thumb of 20 has a body of 15. The
    // outline still ends at thumbTop and thumbBottom, the area that hit testing uses.
    const int tip = pointed ? kThumbAlong / 2 : 0;
    const int a0 = g.thumbStart, a1 = g.thumbStart + kThumbAlong;
    const int bodyTop = pointsBefore ? g.thumbTop + tip : g.thumbTop;
    const int bodyBottom = pointsBefore ? g.thumbBottom : g.thumbBottom - tip;
    const RECT body = Make(v, a0, bodyTop, a1, bodyBottom);
    TrackbarFill(dc, body, enabled ? COLOR_BTNFACE : COLOR_3DLIGHT);
    // Body edges: highlight on the start side and the flat end, shadows on the far side.
    TrackbarFill(dc, Make(v, a0, bodyTop, a0 + 1, bodyBottom), COLOR_BTNHIGHLIGHT);
    TrackbarFill(dc, Make(v, a1 - 1, bodyTop, a1, bodyBottom), COLOR_3DDKSHADOW);
    TrackbarFill(dc, Make(v, a1 - 2, bodyTop + 1, a1 - 1, bodyBottom), COLOR_BTNSHADOW);
    // An edge across the body is drawn only at an end without a point. It comes after the sides so
    // that the dark line covers the lower corners.
    if (!pointed || pointsBefore) TrackbarFill(dc, Make(v, a0, bodyBottom - 1, a1, bodyBottom), COLOR_3DDKSHADOW);
    // Ends one pixel short of the far side, leaving the dark shadow its corner.
    if (!pointed || !pointsBefore) TrackbarFill(dc, Make(v, a0, bodyTop, a1 - 1, bodyTop + 1), COLOR_BTNHIGHLIGHT);
    for (int k = 0; k < tip; ++k) {
        // Row k of the point, counted from the body; it narrows by one pixel on each side.
        const int c = pointsBefore ? bodyTop - 1 - k : bodyBottom + k;
        // The first row runs from a0 + 1 to a1 - 1, nine pixels; the fifth is down to one. The
        // highlight and shadow pixels are added just outside that span.
        const int left = a0 + k + 1, right = a1 - k - 1;
        if (right <= left) break;
        TrackbarFill(dc, Make(v, left, c, right, c + 1), enabled ? COLOR_BTNFACE : COLOR_3DLIGHT);
        TrackbarFill(dc, Make(v, left - 1, c, left, c + 1), COLOR_BTNHIGHLIGHT);
        TrackbarFill(dc, Make(v, right, c, right + 1, c + 1), COLOR_3DDKSHADOW);
    }
}

void TrackbarPaint(HWND hwnd, HDC dc) {
    Trackbar* t = TrackbarGet(hwnd);
    RECT client{};
    GetClientRect(hwnd, &client);
    const HBRUSH face = ControlColor(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_BTNTEXT);
    // ControlColor is given WM_CTLCOLORSTATIC, through which a parent may run its own code, so the
    // state is fetched again before it is used.
    if ((t = TrackbarGet(hwnd)) == nullptr) return;
    FillRect(dc, &client, face);
    const Geometry g = TrackbarMeasure(*t);
    const RECT channel = ChannelRect(*t, g);
    const RECT inside = DrawSunkenEdge(dc, channel);
    FillRect(dc, &inside, SysBrush(COLOR_WINDOW));
    // The thumb is painted after the channel and has to cover it.
    PaintTicks(*t, dc, g);
    if (!(t->style & TBS_NOTHUMB)) PaintThumb(*t, dc, g, IsWindowEnabled(hwnd) != FALSE);
    if (t->focused) DrawFocus(dc, client);
}

// ---- moves ----

void Notify(HWND hwnd, UINT code, int pos = 0) {
    Trackbar* t = TrackbarGet(hwnd);
    HWND parent = GetParent(hwnd);
    // Looks up the state itself, so callers can send two notices in a row even if the first one
    // led to the window being destroyed.
    if (!t || !parent) return;
    // Only 16 bits fit beside the code: position 70000 arrives as 4464. A parent with larger
    // ranges has to ask with TBM_GETPOS.
    const bool withPos = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
    SendMessageW(parent, Vertical(*t) ? WM_VSCROLL : WM_HSCROLL,
                 MAKEWPARAM(code, withPos ? static_cast<WORD>(pos) : 0), reinterpret_cast<LPARAM>(hwnd));
}

// Moves the thumb; answers whether the position changed.
bool MoveTo(HWND hwnd, Trackbar& t, std::int64_t pos) {
    // The answer compares clamped positions, so a move beyond an end the thumb already stands at
    // counts as no change and causes no repaint.
    const int next = Clamp(t, pos);
    if (next == t.pos) return false;
    t.pos = next;
    InvalidateRect(hwnd, nullptr, FALSE);
    return true;
}

// One page towards the pointer while the channel is held.
void PageStep(HWND hwnd) {
    Trackbar* t = TrackbarGet(hwnd);
    if (!t || !t->paging) return;
    const Geometry g = TrackbarMeasure(*t);
    // Paging pauses once the thumb has reached the pointer. The paging field stays set, so moving
    // the pointer further on lets the next timer tick continue.
    const bool beyond = t->paging < 0 ? t->pointer < g.thumbStart : t->pointer >= g.thumbStart + kThumbAlong;
    if (!beyond) return;
    // The move comes before the notice, so a parent that asks for the position in its handler gets
    // the new one. From position 40 with page 20, paging -1 gives 20.
    MoveTo(hwnd, *t, static_cast<std::int64_t>(t->pos) + t->paging * static_cast<std::int64_t>(PageSize(*t)));
    Notify(hwnd, t->paging < 0 ? TB_PAGEUP : TB_PAGEDOWN);
}

void ButtonDown(HWND hwnd, POINT p) {
    // Changing the focus runs other windows' handlers, so the state is fetched only afterwards.
    if (GetFocus() != hwnd) SetFocus(hwnd);
    Trackbar* t = TrackbarGet(hwnd);
    if (!t) return;
    const Geometry g = TrackbarMeasure(*t);
    const int along = Vertical(*t) ? p.y : p.x;
    // With the capture, moves and the release arrive even when the pointer has left the control.
    SetCapture(hwnd);
    if (Contains(ThumbRect(*t, g), p) && !(t->style & TBS_NOTHUMB)) {
        t->dragging = true;
        // Keeps the grabbed spot under the pointer. With the thumb at 94 and a press at 99 the
        // offset is 5, so moving to 120 asks for a start of 115.
        t->dragOffset = along - g.thumbStart;
        return;
    }
    t->paging = along < g.thumbStart ? -1 : 1;
    t->pointer = along;
    // The longer delay applies to the first repeat only; WM_TIMER then sets the shorter one. The
    // timer starts before PageStep because that call notifies the parent, after which t is not
    // touched again.
    SetTimer(hwnd, kTrackbarRepeatTimer, kRepeatDelayMs, nullptr);
    PageStep(hwnd);
}

void ButtonUp(HWND hwnd) {
    Trackbar* t = TrackbarGet(hwnd);
    // A release that did not begin with a press on this control sends no notices.
    if (!t || (!t->dragging && !t->paging)) return;
    const bool dragged = t->dragging;
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; with both fields
    // clear, that handler has nothing to do. The drag flag is saved first to choose the notices
    // below.
    t->dragging = false;
    t->paging = 0;
    KillTimer(hwnd, kTrackbarRepeatTimer);
    if (GetCapture() == hwnd) ReleaseCapture();
    if ((t = TrackbarGet(hwnd)) == nullptr) return;
    if (dragged) Notify(hwnd, TB_THUMBPOSITION, t->pos);
    Notify(hwnd, TB_ENDTRACK);
}

void KeyDown(HWND hwnd, UINT vk) {
    Trackbar* t = TrackbarGet(hwnd);
    // 64 bits, so that a step past the largest int is still clamped correctly by MoveTo.
    std::int64_t target = t->pos;
    UINT code;
    switch (vk) {
    case VK_LEFT:
    case VK_UP:
        code = TB_LINEUP;
        target -= t->line;
        break;
    case VK_RIGHT:
    case VK_DOWN:
        code = TB_LINEDOWN;
        target += t->line;
        break;
    case VK_PRIOR:
        code = TB_PAGEUP;
        target -= PageSize(*t);
        break;
    case VK_NEXT:
        code = TB_PAGEDOWN;
        target += PageSize(*t);
        break;
    case VK_HOME:
        code = TB_TOP;
        target = Lo(*t);
        break;
    case VK_END:
        code = TB_BOTTOM;
        target = Hi(*t);
        break;
    default:
        return;
    }
    // The notice follows even when the thumb was already at the end and did not move. As in
    // PageStep, the position is updated first.
    MoveTo(hwnd, *t, target);
    Notify(hwnd, code);
}

// Lists the same keys as the switch in KeyDown, so that a key that sent a scroll code also ends
// with TB_ENDTRACK. A key added to one has to be added to the other.
bool MoveKey(WPARAM vk) {
    switch (vk) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        return true;
    default:
        return false;
    }
}

void SetRange(HWND hwnd, Trackbar& t, int low, int high, bool redraw) {
    t.low = low;
    t.high = high;
    // A position outside the new range moves to the nearest end: 80 becomes 50 for a range of 0 to
    // 50.
    t.pos = Clamp(t, t.pos);
    if (redraw) InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT CALLBACK TrackbarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) {
        auto state = std::make_unique<Trackbar>();
        state->hwnd = hwnd;
        // A copy taken at creation. Orientation and tick settings are read from it, so later
        // changes to the window's style have no effect.
        state->style = static_cast<DWORD>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->style);
        return AttachState(hwnd, kTrackbarProp, std::move(state)) ? 0 : -1;
    }
    Trackbar* t = TrackbarGet(hwnd);
    if (!t) return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    case TBM_GETPOS:
        return t->pos;
    case TBM_GETRANGEMIN:
        return t->low;
    case TBM_GETRANGEMAX:
        return t->high;
    case TBM_SETPOS:
        t->pos = Clamp(*t, static_cast<int>(lParam));
        if (wParam) InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case TBM_SETRANGE:
        // Each half is a signed 16-bit number: a minimum of -10 arrives as 0xFFF6, and the cast to
        // short restores it. The two messages below carry a full int.
        SetRange(hwnd, *t, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)),
                 wParam != 0);
        return 0;
    case TBM_SETRANGEMIN:
        SetRange(hwnd, *t, static_cast<int>(lParam), t->high, wParam != 0);
        return 0;
    case TBM_SETRANGEMAX:
        SetRange(hwnd, *t, t->low, static_cast<int>(lParam), wParam != 0);
        return 0;
    case TBM_SETTICFREQ:
        t->freq = static_cast<int>(static_cast<INT_PTR>(wParam));
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case TBM_GETNUMTICS: {
        if (!Ticks(*t)) return 0;
        // The two ends fall together in an empty range and count once.
        std::int64_t n = Hi(*t) > Lo(*t) ? 2 : 1;
        if ((t->style & TBS_AUTOTICKS) && t->freq > 0 && Hi(*t) > Lo(*t))
            n += (static_cast<std::int64_t>(Hi(*t)) - Lo(*t) - 1) / t->freq;
        return static_cast<LRESULT>(n);
    }
    case TBM_SETPAGESIZE: {
        // The size in effect, so before any size was set the answer is a fifth of the range and
        // not -1.
        const int old = PageSize(*t);
        t->page = static_cast<int>(lParam);
        return old;
    }
    case TBM_GETPAGESIZE:
        return PageSize(*t);
    case TBM_SETLINESIZE: {
        const int old = t->line;
        t->line = static_cast<int>(lParam);
        return old;
    }
    case TBM_GETLINESIZE:
        return t->line;
    case TBM_GETTHUMBRECT:
        if (lParam) *reinterpret_cast<RECT*>(lParam) = ThumbRect(*t, TrackbarMeasure(*t));
        return 0;
    case TBM_GETCHANNELRECT:
        if (lParam) *reinterpret_cast<RECT*>(lParam) = ChannelRect(*t, TrackbarMeasure(*t));
        return 0;

    case WM_LBUTTONDOWN:
    // With CS_DBLCLKS the second of two quick presses arrives as a double click. Handling it as a
    // press lets fast clicks on the channel page each time.
    case WM_LBUTTONDBLCLK:
        ButtonDown(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_MOUSEMOVE: {
        const int along = Vertical(*t) ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
        // Stored only; the next timer tick compares it with the thumb.
        if (t->paging) t->pointer = along;
        if (!t->dragging) return 0;
        const Geometry g = TrackbarMeasure(*t);
        // A notice is sent only when the position changes, so moves of a few pixels within one
        // step stay silent.
        if (MoveTo(hwnd, *t, PosFromThumbStart(*t, g, along - t->dragOffset)))
            Notify(hwnd, TB_THUMBTRACK, t->pos);
        return 0;
    }
    case WM_LBUTTONUP:
        ButtonUp(hwnd);
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the capture, so the gesture ends here. The thumb stays where it is
        // and no closing notices are sent.
        if (reinterpret_cast<HWND>(lParam) != hwnd && (t->dragging || t->paging)) {
            t->dragging = false;
            t->paging = 0;
            KillTimer(hwnd, kTrackbarRepeatTimer);
        }
        return 0;
    case WM_TIMER:
        if (wParam == kTrackbarRepeatTimer && t->paging) {
            // Setting a timer with the same id replaces it, which turns the first delay into the
            // repeat interval. It is done before PageStep, which may run the parent's code.
            SetTimer(hwnd, kTrackbarRepeatTimer, kRepeatMs, nullptr);
            PageStep(hwnd);
        }
        return 0;
    case WM_KEYDOWN:
        KeyDown(hwnd, static_cast<UINT>(wParam));
        return 0;
    case WM_KEYUP:
        if (MoveKey(wParam)) Notify(hwnd, TB_ENDTRACK);
        return 0;
    case WM_GETDLGCODE:
        // Without this a dialog would use the arrow keys to move between controls.
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        t->focused = msg == WM_SETFOCUS;
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_SIZE:
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
        PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT&) { TrackbarPaint(hwnd, dc); });
        return PaintAnswer(msg);
    case WM_DESTROY:
        KillTimer(hwnd, kTrackbarRepeatTimer);
        return 0;
    case WM_NCDESTROY:
        ReleaseState<Trackbar>(hwnd, kTrackbarProp);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// Registered through its initialiser, as the tooltip class is. CS_DBLCLKS is what makes
// WM_LBUTTONDBLCLK arrive.
const bool trackbar_registered = AddControlClass(TRACKBAR_CLASSW, TrackbarProc, CS_DBLCLKS);

} // namespace

} // namespace platform::controls

// The progress bar ("msctls_progress32"): a range, a position kept inside it, a step, and
// the running marquee of PBS_MARQUEE bars, moved by a timer that PBM_SETMARQUEE starts.
// Positions are clamped to the range; PBM_STEPIT starts over from the other end once it
// passes the end of the range. A marquee bar shows only the moving block, never its position.
#include <algorithm>
#include <cstdint>

#include "platform/controls/control_common.h"
#include "platform/controls/paint_message.h"

namespace platform::controls {

namespace {

// Key under which a window's Progress is stored; attaching, looking up and releasing must all use
// the same string.
constexpr WCHAR kProp[] = L"Quarnel.Progress";
constexpr UINT_PTR kMarqueeTimer = 1;
constexpr UINT kDefaultMarqueeMs = 30;
constexpr int kMarqueeChunks = 5;
constexpr int kMarqueeStep = 4; // pixels per timer tick

// State of one bar, attached at WM_CREATE and released at WM_NCDESTROY. The low end may be greater
// than the high end; pos still stays between the two, because each change to it goes through
// Clamp. The step may be negative.
struct Progress {
    HWND hwnd = nullptr;
    int low = 0;
    int high = 100;
    int pos = 0;
    int step = 10;
    bool marqueeOn = false;
    int marqueeOffset = 0; // left (or bottom) edge of the block, in pixels from the start
};

// Yields null while no state is attached, which ProgressProc tests before handling a message.
Progress* Get(HWND hwnd) {
    return StateOf<Progress>(hwnd, kProp);
}

DWORD Style(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
}

// Takes 64 bits so that a sum such as position plus delta can be limited before it is narrowed to
// int. The ends are sorted first because std::clamp needs lo <= hi, and callers can set a reversed
// range.
int Clamp(const Progress& p, std::int64_t value) {
    const std::int64_t lo = std::min(p.low, p.high);
    const std::int64_t hi = std::max(p.low, p.high);
    return static_cast<int>(std::clamp(value, lo, hi));
}

// No background erase is requested, since Paint fills the whole client area and erasing first
// would only flicker.
void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Sets a new position and answers the old one.
LRESULT MoveTo(HWND hwnd, Progress& p, std::int64_t value) {
    const int old = p.pos;
    p.pos = Clamp(p, value);
    if (p.pos != old) Redraw(hwnd);
    return old;
}

// The old range is packed before it is overwritten, 16 bits per end, so an old high of 100000 is
// answered as 34464. The position is then pulled into the new range: 80 becomes 50 when the range
// shrinks to 0..50.
LRESULT SetRange(HWND hwnd, Progress& p, int low, int high) {
    const LRESULT old = MAKELRESULT(static_cast<WORD>(p.low), static_cast<WORD>(p.high));
    p.low = low;
    p.high = high;
    p.pos = Clamp(p, p.pos);
    Redraw(hwnd);
    return old;
}

// Wraps by the remainder of the overshoot. In 0..100, 95 with step 10 gives 105 and lands on 5; 5
// with step -10 gives -5 and lands on 95. Landing exactly on 100 stays there, and only the next
// step wraps.
LRESULT StepIt(HWND hwnd, Progress& p) {
    const int old = p.pos;
    std::int64_t next = static_cast<std::int64_t>(p.pos) + p.step;
    const std::int64_t span = static_cast<std::int64_t>(p.high) - p.low;
    // An empty or reversed range has no length to wrap in, and a zero span would divide by zero
    // below.
    if (span <= 0)
        next = p.low;
    else if (next > p.high)
        next = p.low + (next - p.low) % span;
    else if (next < p.low)
        next = p.high - (p.high - next) % span;
    p.pos = Clamp(p, next);
    if (p.pos != old) Redraw(hwnd);
    return old;
}

void Paint(HWND hwnd, HDC dc) {
    Progress* p = Get(hwnd);
    const DWORD style = Style(hwnd);
    const bool vertical = (style & PBS_VERTICAL) != 0;
    RECT client{};
    GetClientRect(hwnd, &client);
    // A thin sunken frame around a face-coloured trough.
    Draw3dRect(dc, client, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    RECT trough = client;
    InflateBy(trough, -1, -1);
    FillRect(dc, &trough, SysBrush(COLOR_BTNFACE));
    RECT inner = trough;
    InflateBy(inner, -1, -1);
    const int length = vertical ? inner.bottom - inner.top : inner.right - inner.left;
    const int thickness = vertical ? inner.right - inner.left : inner.bottom - inner.top;
    if (length <= 0 || thickness <= 0) return;
    const bool smooth = (style & PBS_SMOOTH) != 0;
    // A thickness of 16 gives chunks of 10 pixels with gaps of 2. The WM_TIMER case repeats this
    // arithmetic for its block length, so the two must change together.
    const int chunk = smooth ? length : std::max(2, thickness * 2 / 3);
    const int gap = smooth ? 0 : 2;

    int from = 0, to = 0; // the filled part along the bar, in pixels from its start
    if (style & PBS_MARQUEE) {
        const int block = kMarqueeChunks * (chunk + gap);
        // The offset is the leading edge, so at offset 0 the block lies wholly before the start
        // and is clipped away.
        from = p->marqueeOffset - block;
        to = p->marqueeOffset;
        if (smooth) from = to - std::max(1, length / 4);
    } else {
        const std::int64_t span = static_cast<std::int64_t>(p->high) - p->low;
        // Multiplies before dividing, in 64 bits: position 50 of 0..100 on a 196 pixel bar fills
        // 98. An empty or reversed range leaves the bar unfilled.
        if (span > 0) to = static_cast<int>((static_cast<std::int64_t>(p->pos) - p->low) * length / span);
    }
    // The DC may belong to the sender of the message, so the clip set here must be undone. The
    // clip cuts off marquee blocks that start before the bar and chunks that run past its end.
    const int save = SaveDC(dc);
    IntersectClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
    auto fill = [&](int a, int b) {
        RECT r = inner;
        if (vertical) {
            // Vertical bars grow upwards, so distances are measured from the bottom edge.
            r.bottom = inner.bottom - a;
            r.top = inner.bottom - b;
        } else {
            r.left = inner.left + a;
            r.right = inner.left + b;
        }
        FillRect(dc, &r, SysBrush(COLOR_HIGHLIGHT));
    };
    if (smooth) {
        if (to > from) fill(from, to);
    } else {
        // Whole chunks from the start of the bar (or of the marquee block).
        for (int a = from; a < to; a += chunk + gap)
            fill(a, a + chunk);
    }
    RestoreDC(dc, save);
}

LRESULT CALLBACK ProgressProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) {
        auto state = std::make_unique<Progress>();
        state->hwnd = hwnd;
        // Answering -1 makes window creation fail, so no bar exists without its state.
        return AttachState(hwnd, kProp, std::move(state)) ? 0 : -1;
    }
    Progress* p = Get(hwnd);
    if (!p) return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    case PBM_SETRANGE:
        return SetRange(hwnd, *p, LOWORD(lParam), HIWORD(lParam));
    case PBM_SETRANGE32:
        // Unlike the unsigned 16-bit words of PBM_SETRANGE, these ends are full signed ints and
        // may be negative.
        return SetRange(hwnd, *p, static_cast<int>(static_cast<INT_PTR>(wParam)), static_cast<int>(lParam));
    case PBM_GETRANGE: {
        // The structure is optional; the return value alone gives one end, low when wParam is
        // nonzero.
        if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) *range = PBRANGE{p->low, p->high};
        return wParam ? p->low : p->high;
    }
    case PBM_SETPOS:
        return MoveTo(hwnd, *p, static_cast<int>(static_cast<INT_PTR>(wParam)));
    case PBM_DELTAPOS:
        return MoveTo(hwnd, *p,
                      static_cast<std::int64_t>(p->pos) + static_cast<int>(static_cast<INT_PTR>(wParam)));
    case PBM_GETPOS:
        return p->pos;
    case PBM_SETSTEP: {
        const int old = p->step;
        p->step = static_cast<int>(static_cast<INT_PTR>(wParam));
        return old;
    }
    case PBM_GETSTEP:
        return p->step;
    case PBM_STEPIT:
        return StepIt(hwnd, *p);
    case PBM_SETMARQUEE:
        // Starting a running marquee again replaces its timer, which changes the interval. The
        // offset is kept, so the block resumes where it stopped. Without PBS_MARQUEE a start
        // request is treated as a stop.
        if (wParam && (Style(hwnd) & PBS_MARQUEE)) {
            p->marqueeOn = true;
            SetTimer(hwnd, kMarqueeTimer, lParam > 0 ? static_cast<UINT>(lParam) : kDefaultMarqueeMs,
                     nullptr);
        } else {
            p->marqueeOn = false;
            KillTimer(hwnd, kMarqueeTimer);
        }
        Redraw(hwnd);
        return TRUE;
    case WM_TIMER: {
        if (wParam != kMarqueeTimer) return 0;
        RECT client{};
        GetClientRect(hwnd, &client);
        const bool vertical = (Style(hwnd) & PBS_VERTICAL) != 0;
        const int length = std::max(1, static_cast<int>(vertical ? client.bottom : client.right));
        // The block enters at the start, crosses, leaves at the end and starts over.
        const int thickness = std::max(1, static_cast<int>(vertical ? client.right : client.bottom) - 4);
        const int block = kMarqueeChunks * (std::max(2, thickness * 2 / 3) + 2);
        p->marqueeOffset += kMarqueeStep;
        // With chunked drawing, a client 200 long and 20 thick has a block of 60, so the offset
        // restarts after passing 260, when the tail has left the bar.
        if (p->marqueeOffset > length + block) p->marqueeOffset = 0;
        Redraw(hwnd);
        return 0;
    }
    case WM_STYLECHANGED:
        // Removing the style stops the timer; adding it starts nothing until PBM_SETMARQUEE
        // arrives.
        if (!(Style(hwnd) & PBS_MARQUEE) && p->marqueeOn) {
            p->marqueeOn = false;
            KillTimer(hwnd, kMarqueeTimer);
        }
        Redraw(hwnd);
        return 0;
    case WM_ERASEBKGND:
    case WM_PAINT:
    case WM_PRINTCLIENT:
        // The update area is ignored because Paint redraws the entire bar each time.
        PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT&) { Paint(hwnd, dc); });
        return PaintAnswer(msg);
    case WM_SIZE:
        // The filled length depends on the client size, so the old pixels can't be kept.
        Redraw(hwnd);
        return 0;
    case WM_DESTROY:
        KillTimer(hwnd, kMarqueeTimer);
        return 0;
    case WM_NCDESTROY:
        // The state is gone after this, so p must not be used below.
        ReleaseState<Progress>(hwnd, kProp);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

const bool registered = AddControlClass(PROGRESS_CLASSW, ProgressProc, 0);

} // namespace

} // namespace platform::controls

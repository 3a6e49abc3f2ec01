// Private header of the scroll bars: the values of one bar, its layout (arrows, track,
// thumb), painting and mouse tracking, shared by the "ScrollBar" control (SB_CTL) and the
// non-client bars of windows with WS_HSCROLL / WS_VSCROLL (SB_HORZ, SB_VERT).
#pragma once

#include "platform/controls/control_common.h"

namespace platform::controls {

// The values of one bar.
struct ScrollBarValues {
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    bool tracking = false;   // the thumb is being dragged: it is drawn at trackPos
    UINT disabledArrows = 0; // ESB_DISABLE_LTUP / ESB_DISABLE_RTDN bits
};

// The highest position the thumb may take: max - (page - 1) for a page, max without one.
int MaxScrollPos(const ScrollBarValues& v);
// Applies the parts of `si` its mask names, keeping page and position in range. Answers
// whether the range or the page changed.
bool ApplyScrollInfo(ScrollBarValues& v, const SCROLLINFO& si);
// Fills the parts of `si` its mask names.
void ReadScrollInfo(const ScrollBarValues& v, SCROLLINFO& si);
// Whether there is anything to scroll: the range is larger than the page.
bool HasScrollRange(const ScrollBarValues& v);

enum class BarPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// Where the parts of a bar lie, along its length, relative to the bar rectangle.
struct BarLayout {
    RECT bar{}; // in whatever coordinates it was made in
    bool vertical = true;
    int arrow = 0;      // length of each arrow button
    int thumbStart = 0; // offset from the bar's start; thumbLength 0 means no thumb
    int thumbLength = 0;
    int length() const { return vertical ? bar.bottom - bar.top : bar.right - bar.left; }
};

// `enabled` false lays out a bar without a thumb (nothing to scroll or disabled).
BarLayout LayoutBar(const RECT& bar, bool vertical, const ScrollBarValues& v, bool enabled);
BarPart HitBar(const BarLayout& layout, POINT p);
// The position the thumb stands for when its start lies at `thumbStart`.
int PosFromThumb(const BarLayout& layout, const ScrollBarValues& v, int thumbStart);

// Paints a bar: `pressed` is the part held down; `track` fills the track (null: the
// system scroll-bar colour).
void PaintBar(HDC dc, const BarLayout& layout, bool enabled, UINT disabledArrows, BarPart pressed,
              HBRUSH track);

// What the tracking loop needs to know about a bar and how it tells its owner.
struct BarTarget {
    HWND hwnd = nullptr; // the window that holds the bar (and takes the capture)
    int bar = SB_VERT;   // SB_HORZ, SB_VERT or SB_CTL
};

// Runs the mouse tracking of a press at `screenPoint` on a bar until the button is
// released: line and page requests with auto-repeat, thumb dragging (SB_THUMBTRACK, then
// SB_THUMBPOSITION), and SB_ENDSCROLL at the end.
void TrackBar(const BarTarget& target, POINT screenPoint);

// ---- what the tracking loop asks of each kind of bar ----
// The bar's rectangle in screen coordinates, its direction, its values and whether it is
// enabled; false when the bar is gone.
bool DescribeBar(const BarTarget& target, RECT* screenRect, bool* vertical, ScrollBarValues* values,
                 bool* enabled);
// Sets the tracking state of the bar (thumb dragging and its position).
void SetBarTracking(const BarTarget& target, bool tracking, int trackPos);
// Paints the bar now, with `pressed` held down.
void RedrawBar(const BarTarget& target, BarPart pressed);

// ---- window bars (SB_HORZ / SB_VERT) ----
// A copy of the window's bar values (defaults 0..100 for a bar never set).
ScrollBarValues WindowBarValues(HWND hwnd, int bar);
void SetWindowBarTracking(HWND hwnd, int bar, bool tracking, int trackPos);
// The bar's rectangle in window coordinates (the DC of GetWindowDC); false when the window
// shows no such bar.
bool WindowBarRect(HWND hwnd, int bar, RECT* rect);
// Whether the window's bar takes input (shown, range not empty, not disabled).
bool WindowBarEnabled(HWND hwnd, int bar);
void PaintWindowBars(HWND hwnd, HDC windowDC, int onlyBar, BarPart pressed);

// ---- the "ScrollBar" control ----
// The control's values, or null when the window is not a scroll-bar control of ours.
ScrollBarValues* ControlBarValues(HWND hwnd);
void PaintControlBar(HWND hwnd, HDC dc, BarPart pressed);

} // namespace platform::controls

// The values, layout and look of one scroll bar: range, page and position kept consistent,
// where the arrows, the track and the thumb lie, which part a point hits, and painting.
#include <algorithm>
#include <cstdint>

#include "platform/controls/scroll_bar_internal.h"

namespace platform::controls {

namespace {

// Keeps the numbers of a bar consistent and converts between positions and pixels. ApplyScrollInfo
// establishes what the rest relies on: min <= max, a page no larger than the range and a position
// within reach. LayoutBar turns such values into offsets along the bar, which HitBar, PosFromThumb
// and PaintBar then read, so hit testing and painting agree when they use the same layout. Nothing
// here holds state or needs a window.
constexpr int kArrowLength = 17;  // SM_CYVSCROLL / SM_CXHSCROLL
constexpr int kDefaultThumb = 17; // SM_CYVTHUMB: the thumb of a bar without a page
constexpr int kMinThumb = 8;

// Both ends count, so 0..100 holds 101 positions. The full int range holds 2^32, which is why the
// sum is done in 64 bits.
std::int64_t RangeSize(const ScrollBarValues& v) {
    return static_cast<std::int64_t>(v.max) - v.min + 1;
}

} // namespace

int MaxScrollPos(const ScrollBarValues& v) {
    // For 0..100 a page of 10 gives 91, where the last page shows 91..100; a page of 101 gives 0.
    const std::int64_t top =
        static_cast<std::int64_t>(v.max) - (v.page > 0 ? static_cast<std::int64_t>(v.page) - 1 : 0);
    return static_cast<int>(std::max<std::int64_t>(top, v.min));
}

// The order matters: the range limits the page, and both limit the position, so each step needs
// the one before it.
bool ApplyScrollInfo(ScrollBarValues& v, const SCROLLINFO& si) {
    const ScrollBarValues before = v;
    if (si.fMask & SIF_RANGE) {
        v.min = si.nMin;
        v.max = std::max(si.nMin, si.nMax); // a reversed range is an empty one
    }
    if (si.fMask & SIF_PAGE) v.page = si.nPage;
    // A page larger than the whole range covers it.
    if (static_cast<std::int64_t>(v.page) > RangeSize(v)) v.page = static_cast<UINT>(RangeSize(v));
    if (si.fMask & SIF_POS) v.pos = si.nPos;
    // Done even when the mask has no SIF_POS, since a new range or page can strand the old
    // position: at 80, a range of 0..50 without a page gives 50.
    v.pos = std::clamp(v.pos, v.min, MaxScrollPos(v));
    if (v.tracking) v.trackPos = std::clamp(v.trackPos, v.min, MaxScrollPos(v));
    return before.min != v.min || before.max != v.max || before.page != v.page;
}

void ReadScrollInfo(const ScrollBarValues& v, SCROLLINFO& si) {
    if (si.fMask & SIF_RANGE) {
        si.nMin = v.min;
        si.nMax = v.max;
    }
    if (si.fMask & SIF_PAGE) si.nPage = v.page;
    if (si.fMask & SIF_POS) si.nPos = v.pos;
    if (si.fMask & SIF_TRACKPOS) si.nTrackPos = v.tracking ? v.trackPos : v.pos;
}

bool HasScrollRange(const ScrollBarValues& v) {
    return v.max > v.min && static_cast<std::int64_t>(v.page) < RangeSize(v);
}

// Example: length 200, range 0..100, page 10, position 45. The arrows take 17 each and leave a
// track of 166; the thumb is 166 * 10 / 101 = 16 long; its offset is 150 * 45 / 91 = 74, so it
// starts at 91.
BarLayout LayoutBar(const RECT& bar, bool vertical, const ScrollBarValues& v, bool enabled) {
    BarLayout l;
    l.bar = bar;
    l.vertical = vertical;
    const int length = std::max(0, l.length());
    // A short bar gives all its length to the arrows: at 20 each gets 10 and no track is left.
    l.arrow = std::min(kArrowLength, length / 2);
    const int track = length - 2 * l.arrow;
    if (!enabled || track <= 0) return l;
    int thumb = kDefaultThumb;
    if (v.page > 0) thumb = static_cast<int>(static_cast<std::int64_t>(track) * v.page / RangeSize(v));
    // A small page in a large range would round down to a thumb of no length, which means "no
    // thumb" to the other functions.
    thumb = std::max(thumb, kMinThumb);
    if (thumb > track) return l; // no room for a thumb
    const std::int64_t span = static_cast<std::int64_t>(MaxScrollPos(v)) - v.min;
    const int at = v.tracking ? v.trackPos : v.pos;
    const std::int64_t offset =
        span > 0 ? (static_cast<std::int64_t>(track - thumb) * (at - v.min)) / span : 0;
    l.thumbStart = l.arrow + static_cast<int>(std::clamp<std::int64_t>(offset, 0, track - thumb));
    l.thumbLength = thumb;
    return l;
}

// The point must be in the coordinates of the layout's bar. The tests run from the start of the
// bar to its end, so each one may assume that the earlier parts were missed.
BarPart HitBar(const BarLayout& l, POINT p) {
    if (!Contains(l.bar, p)) return BarPart::None;
    const int along = l.vertical ? p.y - l.bar.top : p.x - l.bar.left;
    if (along < l.arrow) return BarPart::LineUp;
    if (along >= l.length() - l.arrow) return BarPart::LineDown;
    if (l.thumbLength == 0) return BarPart::None;
    if (along < l.thumbStart) return BarPart::PageUp;
    if (along < l.thumbStart + l.thumbLength) return BarPart::Thumb;
    return BarPart::PageDown;
}

// Reverses LayoutBar: in its example a start of 91 is offset 74 of 150, and (91 * 74 + 75) / 150
// gives 45 again.
int PosFromThumb(const BarLayout& l, const ScrollBarValues& v, int thumbStart) {
    const int room = l.length() - 2 * l.arrow - l.thumbLength;
    // The thumb fills the track and cannot move; this also keeps the division below from dividing
    // by zero.
    if (room <= 0) return v.min;
    const int offset = std::clamp(thumbStart - l.arrow, 0, room);
    const std::int64_t span = static_cast<std::int64_t>(MaxScrollPos(v)) - v.min;
    // Rounded to the nearest position, so the thumb lands where the pointer left it.
    const std::int64_t pos = v.min + (span * offset + room / 2) / room;
    return static_cast<int>(std::clamp<std::int64_t>(pos, v.min, MaxScrollPos(v)));
}

namespace {

// Covers `from` up to but not including `to` along the bar and its full width across, so
// neighbouring parts share a boundary without overlapping.
RECT PartRect(const BarLayout& l, int from, int to) {
    RECT r = l.bar;
    if (l.vertical) {
        r.top = l.bar.top + from;
        r.bottom = l.bar.top + to;
    } else {
        r.left = l.bar.left + from;
        r.right = l.bar.left + to;
    }
    return r;
}

void PaintArrow(HDC dc, const RECT& r, Arrow dir, bool pressed, bool disabled) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    FillRect(dc, &r, SysBrush(COLOR_BTNFACE));
    RECT inner = pressed ? DrawRaisedEdge(dc, r, true) : DrawRaisedEdge(dc, r, false);
    if (pressed) OffsetBy(inner, 1, 1);
    DrawArrowGlyph(dc, inner, dir, disabled);
}

} // namespace

void PaintBar(HDC dc, const BarLayout& l, bool enabled, UINT disabledArrows, BarPart pressed, HBRUSH track) {
    const int length = l.length();
    if (length <= 0) return;
    const Arrow up = l.vertical ? Arrow::Up : Arrow::Left;
    const Arrow down = l.vertical ? Arrow::Down : Arrow::Right;
    PaintArrow(dc, PartRect(l, 0, l.arrow), up, pressed == BarPart::LineUp,
               !enabled || (disabledArrows & ESB_DISABLE_LTUP));
    PaintArrow(dc, PartRect(l, length - l.arrow, length), down, pressed == BarPart::LineDown,
               !enabled || (disabledArrows & ESB_DISABLE_RTDN));
    HBRUSH fill = track ? track : SysBrush(COLOR_SCROLLBAR);
    // Without a thumb there are no page areas to tell apart, so the track is filled in one piece.
    if (l.thumbLength == 0) {
        RECT r = PartRect(l, l.arrow, length - l.arrow);
        FillRect(dc, &r, fill);
        return;
    }
    RECT before = PartRect(l, l.arrow, l.thumbStart);
    RECT after = PartRect(l, l.thumbStart + l.thumbLength, length - l.arrow);
    FillRect(dc, &before, pressed == BarPart::PageUp ? SysBrush(COLOR_3DDKSHADOW) : fill);
    FillRect(dc, &after, pressed == BarPart::PageDown ? SysBrush(COLOR_3DDKSHADOW) : fill);
    RECT thumb = PartRect(l, l.thumbStart, l.thumbStart + l.thumbLength);
    FillRect(dc, &thumb, SysBrush(COLOR_BTNFACE));
    DrawRaisedEdge(dc, thumb, false);
}

} // namespace platform::controls

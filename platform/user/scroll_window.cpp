// ScrollWindowEx and ScrollWindow: a window's client pixels moved within it, the uncovered
// part invalidated, children moved along.
#include "platform/user/scroll_window.h"

#include <vector>

#include "platform/gdi/blt.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/region.h"
#include "platform/kernel/error.h"
#include "platform/user/input.h"
#include "platform/user/message.h"
#include "platform/user/paint.h"
#include "platform/wm/scroll_support.h"
#include "platform/wm/update_region.h"

using namespace platform::wm;

namespace {

// The parts of `area` that `covered` does not cover.
std::vector<RECT> Uncovered(const RECT& area, const RECT& covered) {
    UpdateRegion region;
    region.Add(area);
    region.Subtract(covered);
    return region.Rects();
}

RECT Bounds(const std::vector<RECT>& rects) {
    RECT box{0, 0, 0, 0};
    for (std::size_t i = 0; i < rects.size(); ++i)
        box = i == 0 ? rects[i] : RectUnion(box, rects[i]);
    return box;
}

// Copies the window's pixels of `from` to `to` (same size), within the window's DC.
void MovePixels(HWND hwnd, const RECT& from, const RECT& to) {
    if (RectIsEmpty(to)) return;
    HDC dc = GetDCEx(hwnd, nullptr, DCX_CACHE);
    if (!dc) return;
    BitBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, dc, from.left, from.top, SRCCOPY);
    ReleaseDC(hwnd, dc);
}

void MoveChildren(HWND hwnd, int dx, int dy, const RECT* scroll) {
    std::vector<HWND> children;
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        children.push_back(c);
    for (HWND c : children) {
        RECT r{};
        if (!GetWindowRect(c, &r)) continue;
        POINT corner{r.left, r.top};
        ScreenToClient(hwnd, &corner);
        const RECT inParent = RectOffset(r, corner.x - r.left, corner.y - r.top);
        if (scroll && RectIsEmpty(RectIntersection(inParent, *scroll))) continue;
        if (dx == 0 && dy == 0) {
            // Every child the scroll concerns hears of it, moved or not.
            POINT origin{0, 0};
            MapWindowPoints(c, hwnd, &origin, 1);
            SendMessageW(c, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
            continue;
        }
        SetWindowPos(c, nullptr, corner.x + dx, corner.y + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

} // namespace

extern "C" {

PLATFORM_API int WINAPI ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip,
                                       HRGN hrgnUpdate, LPRECT prcUpdate, UINT flags) {
    RECT client{};
    if (!GetClientRect(hWnd, &client)) return RGN_ERROR;
    const RECT scroll = prcScroll ? RectIntersection(*prcScroll, client) : client;
    const RECT clip = prcClip ? RectIntersection(*prcClip, client) : client;
    // Every pixel of the clip whose source lies in the scrolled rectangle gets that source's
    // colour, also one coming from outside the clip; what the clip loses to outside is gone.
    const RECT target = RectIntersection(RectOffset(scroll, dx, dy), clip);
    const RECT from = RectOffset(target, -dx, -dy);

    // A caret in the window would be copied along with the pixels: it is taken off first.
    const bool caretHidden = HideCaret(hWnd) != FALSE;
    if ((dx != 0 || dy != 0) && IsWindowVisible(hWnd)) MovePixels(hWnd, from, target);

    // The part of the scrolled rectangle inside the clip that no source reaches.
    const std::vector<RECT> update = (dx != 0 || dy != 0)
                                         ? Uncovered(RectIntersection(scroll, clip), RectOffset(scroll, dx, dy))
                                         : std::vector<RECT>{};
    ScrollUpdateRegion(hWnd, scroll, dx, dy, clip);
    if (flags & (SW_INVALIDATE | SW_ERASE)) {
        const BOOL erase = (flags & SW_ERASE) ? TRUE : FALSE;
        for (const RECT& r : update)
            InvalidateRect(hWnd, &r, erase);
    }
    if (flags & SW_SCROLLCHILDREN) MoveChildren(hWnd, dx, dy, prcScroll ? &scroll : nullptr);
    if (caretHidden) {
        POINT caret{};
        if (GetCaretPos(&caret) && RectContains(scroll, caret)) SetCaretPos(caret.x + dx, caret.y + dy);
        ShowCaret(hWnd);
    }

    if (hrgnUpdate) {
        SetRectRgn(hrgnUpdate, 0, 0, 0, 0);
        for (const RECT& r : update) {
            HRGN part = CreateRectRgn(r.left, r.top, r.right, r.bottom);
            CombineRgn(hrgnUpdate, hrgnUpdate, part, RGN_OR);
            DeleteObject(part);
        }
    }
    if (prcUpdate) *prcUpdate = Bounds(update);
    if (update.empty()) return NULLREGION;
    return update.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

PLATFORM_API BOOL WINAPI ScrollWindow(HWND hWnd, int XAmount, int YAmount, const RECT* lpRect,
                                      const RECT* lpClipRect) {
    const UINT flags = SW_INVALIDATE | SW_ERASE | (lpRect ? 0u : static_cast<UINT>(SW_SCROLLCHILDREN));
    return ScrollWindowEx(hWnd, XAmount, YAmount, lpRect, lpClipRect, nullptr, nullptr, flags) != RGN_ERROR;
}
}

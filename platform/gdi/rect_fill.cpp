// FillRect, FrameRect, InvertRect, DrawFocusRect, SetPixel and GetPixel.
#include "platform/gdi/draw.h"

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/raster.h"
#include "platform/user/system_metrics.h"

using namespace platform::gdi;

namespace {

// Window classes give their background as a system colour index + 1 in place of a brush.
constexpr std::uintptr_t kSysColorBrushLimit = 31;

// Turns a brush argument into a source. The small values have to be tested first because they are
// numbers, not handles: 6 means system colour 5. Null is not in that range and goes to the lookup.
// On false, out is untouched and the caller draws nothing.
bool brushSource(DeviceContext& dc, HBRUSH hbr, PaintSource& out) {
    auto value = reinterpret_cast<std::uintptr_t>(hbr);
    if (value >= 1 && value <= kSysColorBrushLimit) {
        int index = static_cast<int>(value - 1);
        out = SolidSource(GetSysColor(index));
        return true;
    }
    auto brush = LookupAs<BrushObject>(hbr, ObjectKind::Brush);
    if (!brush) return false;
    out = BrushSource(dc, brush.get());
    return true;
}

RECT surfaceRect(DeviceContext& dc, const RECT* r) {
    return SurfaceRect(dc, r->left, r->top, r->right, r->bottom);
}

} // namespace

extern "C" {

// The lock is taken before the handle lookup and held until the painting is done. A reversed
// rectangle is not refused here, since SurfaceRect puts its edges in order.
PLATFORM_API int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hDC);
    PaintSource src;
    if (!dc || lprc == nullptr || !brushSource(*dc, hbr, src)) return 0;
    PaintRect(*dc, surfaceRect(*dc, lprc), src, R2_COPYPEN);
    return 1;
}

PLATFORM_API int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hDC);
    PaintSource src;
    if (!dc || lprc == nullptr || !brushSource(*dc, hbr, src)) return 0;
    // Must be tested on the caller's values: after surfaceRect a reversed rectangle would look
    // like a proper one. An empty frame still counts as success.
    if (lprc->right <= lprc->left || lprc->bottom <= lprc->top) return 1;
    RECT r = surfaceRect(*dc, lprc);
    // The sides are one surface pixel thick whatever the mapping. The vertical strips leave out
    // the first and last row, which the horizontal ones cover: for 0,0,10,5 they run over rows 1
    // to 3. At a height of one they come out empty and PaintRect ignores them.
    PaintRect(*dc, RECT{r.left, r.top, r.right, r.top + 1}, src, R2_COPYPEN);
    PaintRect(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, src, R2_COPYPEN);
    PaintRect(*dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, src, R2_COPYPEN);
    PaintRect(*dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, src, R2_COPYPEN);
    return 1;
}

PLATFORM_API BOOL WINAPI InvertRect(HDC hDC, const RECT* lprc) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hDC);
    if (!dc || lprc == nullptr) return FALSE;
    // R2_NOT ignores the source colour, so the 0 is arbitrary; the source just must not be a null
    // one.
    PaintRect(*dc, surfaceRect(*dc, lprc), SolidSource(0), R2_NOT);
    return TRUE;
}

PLATFORM_API BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hDC);
    if (!dc || lprc == nullptr) return FALSE;
    if (lprc->right <= lprc->left || lprc->bottom <= lprc->top) return TRUE;
    RECT r = surfaceRect(*dc, lprc);
    // Every other pixel of the frame, inverted: drawing it twice leaves nothing.
    Coverage dots;
    // The mask spans just the drawable part, so a huge rectangle does not need a huge mask.
    dots.Reset(IntersectRects(r, dc->DrawBox()));
    if (dots.Empty()) return TRUE;
    for (LONG y = dots.box.top; y < dots.box.bottom; ++y)
        for (LONG x = dots.box.left; x < dots.box.right; ++x) {
            // Edges are judged against the full rectangle, so a side that is clipped away does not
            // reappear at the clip border.
            bool edge = x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
            // Parity comes from surface coordinates, so the dots stay in place however the frame
            // is clipped, and a second call hits the same pixels. Row 0 gets x = 0, 2, 4 and so
            // on.
            if (edge && ((x + y) & 1) == 0) dots.Set(x, y);
        }
    PaintCoverage(*dc, dots, SolidSource(0), R2_NOT);
    return TRUE;
}

PLATFORM_API COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return CLR_INVALID;
    RECT px = SurfaceRect(*dc, x, y, x + 1, y + 1);
    // A pixel outside the drawable rectangles is not painted and answers CLR_INVALID.
    for (const RECT& r : dc->DrawRects()) {
        if (px.left < r.left || px.left >= r.right || px.top < r.top || px.top >= r.bottom) continue;
        PaintRect(*dc, px, SolidSource(color), R2_COPYPEN);
        // Read back from the surface, so the answer is the colour really stored: black or white on
        // a monochrome one.
        return ColorFromPixel(dc->Surface()->Row(px.top)[px.left]);
    }
    return CLR_INVALID;
}

PLATFORM_API COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return CLR_INVALID;
    RECT px = SurfaceRect(*dc, x, y, x + 1, y + 1);
    for (const RECT& r : dc->DrawRects()) {
        if (px.left < r.left || px.left >= r.right || px.top < r.top || px.top >= r.bottom) continue;
        // Needed before the row is read, as in the painting functions.
        dc->Surface()->Prepare(px);
        return ColorFromPixel(dc->Surface()->Row(px.top)[px.left]);
    }
    return CLR_INVALID;
}

} // extern "C"

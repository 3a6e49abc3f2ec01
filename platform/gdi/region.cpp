// Region handles: creation, combination and queries.
#include "platform/gdi/region.h"

#include <algorithm>

#include "platform/gdi/raster.h"
#include "platform/gdi/region_object.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

// Connects region handles to the RectRegion algebra. Each call takes the GDI lock, itself or
// through the call it forwards to, resolves its handles to shared objects and then reads or
// replaces the region inside them. A handle that is not a region sets ERROR_INVALID_HANDLE here
// and makes the calling function fail. Functions that change a region answer its new complexity,
// except SetRectRgn, which answers TRUE.
std::shared_ptr<RegionObject> lookupRegion(HRGN h) {
    auto r = LookupAs<RegionObject>(h, ObjectKind::Region);
    if (!r) SetLastError(ERROR_INVALID_HANDLE);
    return r;
}

// Accepts any two opposite corners: (10, 8) and (2, 3) become 2, 3, 10, 8.
RECT ordered(int x1, int y1, int x2, int y2) {
    return RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

} // namespace

extern "C" {

PLATFORM_API HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
    GdiGuard guard(GdiLock());
    auto r = std::make_shared<RegionObject>();
    // With x1 == x2 or y1 == y2 the region is empty but still gets a handle, which can serve as a
    // destination for CombineRgn.
    r->region = RectRegion(ordered(x1, y1, x2, y2));
    return static_cast<HRGN>(InsertObject(r));
}

PLATFORM_API HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect) {
    if (lprect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

PLATFORM_API BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom) {
    GdiGuard guard(GdiLock());
    auto r = lookupRegion(hrgn);
    if (!r) return FALSE;
    // Replaces the contents in place, so the handle stays the same.
    r->region = RectRegion(ordered(left, top, right, bottom));
    return TRUE;
}

PLATFORM_API int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
    GdiGuard guard(GdiLock());
    auto dst = lookupRegion(hrgnDst);
    auto a = lookupRegion(hrgnSrc1);
    if (!dst || !a) return RGN_ERROR;
    // Handled before the second source is looked up, because a copy does not use hrgnSrc2 and it
    // may be null.
    if (iMode == RGN_COPY) {
        dst->region = a->region;
        return dst->region.Complexity();
    }
    auto b = lookupRegion(hrgnSrc2);
    if (!b) return RGN_ERROR;
    RectRegion::Op op;
    switch (iMode) {
    case RGN_AND:
        op = RectRegion::Op::And;
        break;
    case RGN_OR:
        op = RectRegion::Op::Or;
        break;
    case RGN_XOR:
        op = RectRegion::Op::Xor;
        break;
    case RGN_DIFF:
        op = RectRegion::Op::Diff;
        break;
    default:
        // An unknown mode leaves the destination as it was.
        SetLastError(ERROR_INVALID_PARAMETER);
        return RGN_ERROR;
    }
    // The destination may be the same object as a source: Combine finishes a separate result
    // before the assignment replaces anything.
    dst->region = RectRegion::Combine(a->region, b->region, op);
    return dst->region.Complexity();
}

PLATFORM_API int WINAPI OffsetRgn(HRGN hrgn, int x, int y) {
    GdiGuard guard(GdiLock());
    auto r = lookupRegion(hrgn);
    if (!r) return RGN_ERROR;
    r->region.Offset(x, y);
    // The complexity can change here, because a region pushed past the coordinate limit is clamped
    // and may become empty.
    return r->region.Complexity();
}

PLATFORM_API int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc) {
    GdiGuard guard(GdiLock());
    auto r = lookupRegion(hrgn);
    if (!r || lprc == nullptr) return RGN_ERROR;
    *lprc = r->region.Box();
    return r->region.Complexity();
}

PLATFORM_API BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y) {
    GdiGuard guard(GdiLock());
    auto r = lookupRegion(hrgn);
    return r && r->region.Contains(x, y) ? TRUE : FALSE;
}

PLATFORM_API BOOL WINAPI RectInRegion(HRGN hrgn, const RECT* lprect) {
    GdiGuard guard(GdiLock());
    auto r = lookupRegion(hrgn);
    if (!r || lprect == nullptr) return FALSE;
    // Reversed corners are accepted; a rectangle of no width or height meets nothing and gives
    // FALSE.
    RECT q = NormalRect(ordered(lprect->left, lprect->top, lprect->right, lprect->bottom));
    return r->region.Intersects(q) ? TRUE : FALSE;
}

PLATFORM_API BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2) {
    GdiGuard guard(GdiLock());
    auto a = lookupRegion(hrgn1), b = lookupRegion(hrgn2);
    return a && b && a->region == b->region ? TRUE : FALSE;
}

PLATFORM_API BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    auto r = lookupRegion(hrgn);
    auto brush = LookupAs<BrushObject>(hbr, ObjectKind::Brush);
    if (!dc || !r || !brush) return FALSE;
    // One source serves all the rectangles, and its pattern is anchored to the brush origin, so it
    // runs on across them without a seam. The brush must be a real handle: the colour index form
    // that FillRect takes is not handled here.
    PaintSource src = BrushSource(*dc, brush.get());
    for (const RECT& q : r->region.Rects())
        PaintRect(*dc, SurfaceRect(*dc, q.left, q.top, q.right, q.bottom), src, R2_COPYPEN);
    return TRUE;
}

} // extern "C"

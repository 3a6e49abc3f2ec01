// Regions of polygons, ellipses and rounded rectangles, and FrameRgn.
#include "platform/gdi/dc.h"
#include "platform/gdi/region.h"

#include "platform/gdi/region_object.h"
#include "platform/gdi/region_shapes.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

// The region is moved through to the object, so its rectangles need not be copied. An empty region
// is inserted like any other.
HRGN insert(RectRegion region) {
    auto r = std::make_shared<RegionObject>();
    r->region = std::move(region);
    return static_cast<HRGN>(InsertObject(r));
}

bool fillMode(int mode) {
    return mode == ALTERNATE || mode == WINDING;
}

} // namespace

extern "C" {

PLATFORM_API HRGN WINAPI CreatePolygonRgn(const POINT* pptl, int cPoint, int iMode) {
    // A count of 0 is accepted even without points and leads to an empty region. The fill mode is
    // checked by the call below, which sees cPoint as an array of one count.
    if (cPoint < 0 || (cPoint > 0 && pptl == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreatePolyPolygonRgn(pptl, &cPoint, 1, iMode);
}

PLATFORM_API HRGN WINAPI CreatePolyPolygonRgn(const POINT* pptl, const INT* pc, int cPoly, int iMode) {
    GdiGuard guard(GdiLock());
    if (pc == nullptr || cPoly <= 0 || !fillMode(iMode)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<std::vector<POINT>> polys;
    long long total = 0;
    for (int i = 0; i < cPoly; ++i) {
        // Several polygons need at least two points each; a single one may have fewer. The running
        // total is a long long capped at 1 << 24 points, and it is tested before any point of this
        // polygon is read.
        if (pc[i] < 0 || (cPoly > 1 && pc[i] < 2) || total + pc[i] > (1 << 24) ||
            (pc[i] > 0 && pptl == nullptr)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        polys.emplace_back(pptl + total, pptl + total + pc[i]);
        total += pc[i];
    }
    return insert(PolygonRegion(polys, iMode == WINDING));
}

PLATFORM_API HRGN WINAPI CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    GdiGuard guard(GdiLock());
    // The corners may come in either order, since EllipseRegion sorts them.
    return insert(EllipseRegion(x1, y1, x2, y2));
}

PLATFORM_API HRGN WINAPI CreateEllipticRgnIndirect(const RECT* lprect) {
    if (lprect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateEllipticRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

PLATFORM_API HRGN WINAPI CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h) {
    GdiGuard guard(GdiLock());
    return insert(RoundRectRegion(x1, y1, x2, y2, w, h));
}

PLATFORM_API BOOL WINAPI FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h) {
    // Held to the end, so the lookups and the painting happen under one lock.
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    auto r = LookupAs<RegionObject>(hrgn, ObjectKind::Region);
    auto brush = LookupAs<BrushObject>(hbr, ObjectKind::Brush);
    if (!dc || !r || !brush || w < 0 || h < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Uses the brush passed in, not the one selected into the DC.
    PaintSource src = BrushSource(*dc, brush.get());
    // The frame is worked out in the region's own coordinates, so w and h are in those units too;
    // SurfaceRect then maps each rectangle. R2_COPYPEN is used whatever raster operation the DC
    // has set.
    RectRegion frame = FrameOf(r->region, w, h);
    for (const RECT& q : frame.Rects())
        PaintRect(*dc, SurfaceRect(*dc, q.left, q.top, q.right, q.bottom), src, R2_COPYPEN);
    // An empty frame paints nothing and still succeeds.
    return TRUE;
}

} // extern "C"

// DrawEdge: the rings of raised, sunken, etched and bumped edges.
#include "platform/gdi/edge.h"

#include "platform/gdi/edge_paint.h"
#include "platform/kernel/error.h"
#include "platform/user/system_metrics.h"

namespace platform::gdi {

// Paints rectangular edges as up to two nested one-pixel rings in system colours, with an optional
// filled middle. DrawEdge converts the caller's rectangle to surface pixels under the GDI lock,
// PaintEdge picks ring colours and paints from the outside in, and each strip goes through
// PaintSysColor. The rectangle left inside travels back so that DrawEdge can shrink the caller's.
void PaintSysColor(DeviceContext& dc, const RECT& r, int colorIndex) {
    PaintRect(dc, r, SolidSource(GetSysColor(colorIndex)), R2_COPYPEN);
}

void PaintSysColor(DeviceContext& dc, const Coverage& c, int colorIndex) {
    PaintCoverage(dc, c, SolidSource(GetSysColor(colorIndex)), R2_COPYPEN);
}

// Works in surface coordinates and returns what remains inside the painted sides. With both rings
// and all four sides, {0, 0, 10, 10} shrinks to {1, 1, 9, 9} and then {2, 2, 8, 8}.
RECT PaintEdge(DeviceContext& dc, const RECT& rect, UINT edge, UINT flags) {
    struct Ring {
        bool present;
        int topLeft, bottomRight;
    };
    bool flat = (flags & (BF_FLAT | BF_MONO)) != 0;
    Ring outer{(edge & BDR_OUTER) != 0, 0, 0}, inner{(edge & BDR_INNER) != 0, 0, 0};
    if (flags & BF_MONO) {
        outer.topLeft = outer.bottomRight = COLOR_WINDOWFRAME;
        inner.topLeft = inner.bottomRight = COLOR_WINDOW;
    } else if (flags & BF_FLAT) {
        outer.topLeft = outer.bottomRight = COLOR_3DSHADOW;
        inner.topLeft = inner.bottomRight = COLOR_3DFACE;
    } else {
        if (edge & BDR_RAISEDOUTER)
            outer = Ring{true, COLOR_3DLIGHT, COLOR_3DDKSHADOW};
        else if (edge & BDR_SUNKENOUTER)
            outer = Ring{true, COLOR_3DSHADOW, COLOR_3DHILIGHT};
        if (edge & BDR_RAISEDINNER)
            inner = Ring{true, COLOR_3DHILIGHT, COLOR_3DSHADOW};
        else if (edge & BDR_SUNKENINNER)
            inner = Ring{true, COLOR_3DDKSHADOW, COLOR_3DLIGHT};
        // Soft edges exchange only the top-left colours of the two rings: a raised edge gets the
        // highlight outside and the light colour inside.
        if (flags & BF_SOFT) {
            int t = outer.topLeft;
            outer.topLeft = inner.topLeft;
            inner.topLeft = t;
        }
    }
    RECT r = rect;
    for (const Ring& ring : {outer, inner}) {
        if (!ring.present || RectEmpty(r)) continue;
        // The top and left strips stop one pixel short, leaving the top-right and bottom-left
        // corners to the bottom-right colour.
        if (flags & BF_TOP) PaintSysColor(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, ring.topLeft);
        if (flags & BF_LEFT) PaintSysColor(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, ring.topLeft);
        if (flags & BF_BOTTOM)
            PaintSysColor(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, ring.bottomRight);
        if (flags & BF_RIGHT)
            PaintSysColor(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, ring.bottomRight);
        // Only sides that were asked for move inwards, so the next ring and the middle still reach
        // the edge on the others.
        if (flags & BF_LEFT) ++r.left;
        if (flags & BF_TOP) ++r.top;
        if (flags & BF_RIGHT) --r.right;
        if (flags & BF_BOTTOM) --r.bottom;
    }
    if ((flags & BF_MIDDLE) && !RectEmpty(r)) PaintSysColor(dc, r, flat ? COLOR_WINDOW : COLOR_3DFACE);
    return r;
}

} // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

PLATFORM_API BOOL WINAPI DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || qrc == nullptr || (grfFlags & BF_DIAGONAL)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RECT s = SurfaceRect(*dc, qrc->left, qrc->top, qrc->right, qrc->bottom);
    RECT inside = PaintEdge(*dc, s, edge, grfFlags);
    if (grfFlags & BF_ADJUST) {
        // The insets are applied as differences, because inside and s are surface coordinates
        // while the caller's rectangle is not.
        qrc->left += inside.left - s.left;
        qrc->top += inside.top - s.top;
        qrc->right -= s.right - inside.right;
        qrc->bottom -= s.bottom - inside.bottom;
    }
    return TRUE;
}

} // extern "C"

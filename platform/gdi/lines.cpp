// MoveToEx, LineTo and Polyline.
#include "platform/gdi/draw.h"

#include "platform/gdi/figure_paint.h"
#include "platform/gdi/pen_stroke.h"

using namespace platform::gdi;

extern "C" {

PLATFORM_API BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    // Must be read before the next line replaces it.
    if (lppt) *lppt = dc->state.position;
    dc->state.position = POINT{ClampCoord(x), ClampCoord(y)};
    if (Recording(*dc)) RecordMoveTo(*dc, x, y);
    return TRUE;
}

PLATFORM_API BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || lppt == nullptr) return FALSE;
    *lppt = dc->state.position;
    return TRUE;
}

// While a path is being recorded the line only joins the path and nothing is painted. In both
// cases the current position ends at the new point, ready for the next LineTo.
PLATFORM_API BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    if (Recording(*dc)) {
        RecordLineTo(*dc, x, y);
        dc->state.position = POINT{ClampCoord(x), ClampCoord(y)};
        return TRUE;
    }
    // Saved before the position moves; otherwise the line would start and end at the same point.
    POINT from = dc->state.position;
    dc->state.position = POINT{ClampCoord(x), ClampCoord(y)};
    Coverage on, gaps;
    PenCoverage(*dc, {SurfacePoint(*dc, from.x, from.y), SurfacePoint(*dc, x, y)}, false, on, gaps);
    PaintPen(*dc, on, gaps);
    return TRUE;
}

// Unlike LineTo, the painting branch neither starts from the current position nor moves it.
PLATFORM_API BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    // A single point makes no line and is refused with FALSE.
    if (!dc || apt == nullptr || cpt < 2) return FALSE;
    if (Recording(*dc)) {
        RecordFigure(*dc, FigureOf(*dc, apt, static_cast<std::size_t>(cpt), false));
        return TRUE;
    }
    std::vector<POINT> pts;
    pts.reserve(static_cast<std::size_t>(cpt));
    for (int i = 0; i < cpt; ++i)
        pts.push_back(SurfacePoint(*dc, apt[i].x, apt[i].y));
    Coverage on, gaps;
    // The whole run goes through the pen in one call, then is painted once, rather than segment by
    // segment as repeated LineTo calls would do.
    PenCoverage(*dc, pts, false, on, gaps);
    PaintPen(*dc, on, gaps);
    return TRUE;
}

} // extern "C"

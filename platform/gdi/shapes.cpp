// Filled and outlined shapes: Polygon, PolyPolygon, Rectangle, Ellipse and RoundRect.
//
// Pixel coverage, as GDI draws without antialiasing: a one-pixel outline of Rectangle covers
// columns left .. right - 1 and rows top .. bottom - 1 and the brush fills inside it; without
// a pen the brush alone covers one pixel less to the right and bottom. Polygons are filled
// where pixel centres lie inside the polygon (so right and bottom edges stay out) and their
// outline runs through the vertices. The brush is never painted under the outline, so a
// raster operation touches each pixel once.
#include "platform/gdi/draw.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/figure_paint.h"
#include "platform/gdi/pen_stroke.h"
#include "platform/gdi/region_shapes.h"
#include "platform/gdi/shape_raster.h"

using namespace platform::gdi;

namespace {

void paintFill(DeviceContext& dc, Coverage& fill, const Coverage& outline) {
    Subtract(fill, outline);
    PaintCoverage(dc, fill, BrushSource(dc, dc.state.brush.get()), dc.state.rop2);
}

BOOL polygons(HDC hdc, const std::vector<std::vector<POINT>>& logical) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    if (Recording(*dc)) {
        for (const auto& poly : logical)
            RecordFigure(*dc, FigureOf(*dc, poly.data(), poly.size(), true));
        return TRUE;
    }
    std::vector<std::vector<POINT>> polys;
    for (const auto& poly : logical) {
        std::vector<POINT> p;
        for (const POINT& q : poly)
            p.push_back(SurfacePoint(*dc, q.x, q.y));
        polys.push_back(std::move(p));
    }
    Coverage fill;
    FillPolygons(polys, dc->state.polyFillMode == WINDING, dc->DrawBox(), fill);
    std::vector<Coverage> outlines(polys.size()), gapMasks(polys.size());
    for (std::size_t i = 0; i < polys.size(); ++i) {
        PenCoverage(*dc, polys[i], true, outlines[i], gapMasks[i]);
        Subtract(fill, outlines[i]);
        Subtract(fill, gapMasks[i]);
    }
    PaintCoverage(*dc, fill, BrushSource(*dc, dc->state.brush.get()), dc->state.rop2);
    for (std::size_t i = 0; i < polys.size(); ++i)
        PaintPen(*dc, outlines[i], gapMasks[i]);
    return TRUE;
}

// Surface rectangle of a shape's logical corners, ordered; in GM_ADVANCED it takes in its right
// and bottom edges.
RECT shapeRect(DeviceContext& dc, int left, int top, int right, int bottom) {
    RECT r = SurfaceRect(dc, left, top, right, bottom);
    if (dc.state.graphicsMode == GM_ADVANCED) {
        r.right = ClampCoord(static_cast<long long>(r.right) + 1);
        r.bottom = ClampCoord(static_cast<long long>(r.bottom) + 1);
    }
    return r;
}

// A shape that a path records, or that a turning world transform draws as a figure; false when
// the caller draws it in pixels itself.
bool asFigure(DeviceContext& dc, const Figure& f) {
    if (Recording(dc)) {
        RecordFigure(dc, f);
        return true;
    }
    if (!dc.WorldTurns()) return false;
    PaintFigures(dc, {f}, true, true);
    return true;
}

} // namespace

extern "C" {

PLATFORM_API BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt) {
    GdiGuard guard(GdiLock());
    if (apt == nullptr || cpt < 2) return FALSE;
    return polygons(hdc, {std::vector<POINT>(apt, apt + cpt)});
}

PLATFORM_API BOOL WINAPI PolyPolygon(HDC hdc, const POINT* apt, const INT* asz, int csz) {
    GdiGuard guard(GdiLock());
    if (apt == nullptr || asz == nullptr || csz <= 0) return FALSE;
    std::vector<std::vector<POINT>> polys;
    const POINT* p = apt;
    for (int i = 0; i < csz; ++i) {
        if (asz[i] < 2) return FALSE;
        polys.emplace_back(p, p + asz[i]);
        p += asz[i];
    }
    return polygons(hdc, polys);
}

PLATFORM_API BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    if ((Recording(*dc) || dc->WorldTurns()) && asFigure(*dc, RectFigure(*dc, left, top, right, bottom)))
        return TRUE;
    RECT r = shapeRect(*dc, left, top, right, bottom);
    RECT limit = dc->DrawBox();
    if (!PenVisible(*dc)) {
        PaintRect(*dc, RECT{r.left, r.top, r.right - 1, r.bottom - 1},
                  BrushSource(*dc, dc->state.brush.get()), dc->state.rop2);
        return TRUE;
    }
    if (r.right - r.left < 1 || r.bottom - r.top < 1) return TRUE;
    const PenObject& pen = *dc->state.pen;
    // The path runs through the centres of the outermost pixels; an inside-frame pen is
    // moved in so that its whole width stays within the rectangle.
    LONG in = pen.Style() == PS_INSIDEFRAME && !pen.Thin() ? (pen.log.lopnWidth.x - 1) / 2 : 0;
    LONG l = r.left + in, t = r.top + in, rr = std::max(l, r.right - 1 - in),
         b = std::max(t, r.bottom - 1 - in);
    std::vector<POINT> pts{{l, t}, {rr, t}, {rr, b}, {l, b}};
    Coverage outline, gaps, fill;
    PenCoverage(*dc, pts, true, outline, gaps);
    fill.Reset(IntersectRects(RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, limit));
    std::fill(fill.alpha.begin(), fill.alpha.end(), 255);
    Subtract(fill, gaps);
    paintFill(*dc, fill, outline);
    PaintPen(*dc, outline, gaps);
    return TRUE;
}

PLATFORM_API BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    if ((Recording(*dc) || dc->WorldTurns()) && asFigure(*dc, EllipseFigure(*dc, left, top, right, bottom)))
        return TRUE;
    RECT r = shapeRect(*dc, left, top, right, bottom);
    RECT limit = dc->DrawBox();
    Coverage fill, outline, none;
    if (!PenVisible(*dc)) {
        EllipseFill(r.left, r.top, r.right - 1, r.bottom - 1, limit, fill);
        PaintCoverage(*dc, fill, BrushSource(*dc, dc->state.brush.get()), dc->state.rop2);
        return TRUE;
    }
    const PenObject& pen = *dc->state.pen;
    if (pen.Thin()) {
        // The outline is found from the fill one pixel beyond the draw box, so that the box's
        // edge does not pass for the ellipse's.
        RECT around{limit.left - 1, limit.top - 1, limit.right + 1, limit.bottom + 1};
        EllipseFill(r.left, r.top, r.right, r.bottom, around, fill);
        OutlineOf(fill, outline);
        Subtract(fill, outline);
    } else {
        double w = pen.log.lopnWidth.x;
        double inset = pen.Style() == PS_INSIDEFRAME ? w / 2 : 0.5;
        EllipseFill(r.left, r.top, r.right, r.bottom, limit, fill);
        WideEllipse((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0, (r.right - r.left) / 2.0 - inset,
                    (r.bottom - r.top) / 2.0 - inset, w, limit, outline);
        Subtract(fill, outline);
    }
    PaintCoverage(*dc, fill, BrushSource(*dc, dc->state.brush.get()), dc->state.rop2);
    PaintPen(*dc, outline, none);
    return TRUE;
}

PLATFORM_API BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    if ((Recording(*dc) || dc->WorldTurns()) &&
        asFigure(*dc, RoundRectFigure(*dc, left, top, right, bottom, width, height)))
        return TRUE;
    RECT r = shapeRect(*dc, left, top, right, bottom);
    RECT limit = dc->DrawBox();
    // Without a turn the world transform scales each axis on its own.
    LONG w = static_cast<LONG>(std::lround(std::abs(width * static_cast<double>(dc->state.world.eM11))));
    LONG h = static_cast<LONG>(std::lround(std::abs(height * static_cast<double>(dc->state.world.eM22))));
    Coverage fill, outline, none;
    if (!PenVisible(*dc)) {
        CoverageOf(RoundRectRegion(r.left, r.top, r.right - 1, r.bottom - 1, w, h), limit, fill);
        PaintCoverage(*dc, fill, BrushSource(*dc, dc->state.brush.get()), dc->state.rop2);
        return TRUE;
    }
    const PenObject& pen = *dc->state.pen;
    if (pen.Thin()) {
        // As for Ellipse: the outline comes from the fill one pixel beyond the draw box.
        RECT around{limit.left - 1, limit.top - 1, limit.right + 1, limit.bottom + 1};
        CoverageOf(RoundRectRegion(r.left, r.top, r.right, r.bottom, w, h), around, fill);
        OutlineOf(fill, outline);
        Subtract(fill, outline);
    } else {
        double pw = pen.log.lopnWidth.x;
        double inset = pen.Style() == PS_INSIDEFRAME ? pw / 2 : 0.5;
        CoverageOf(RoundRectRegion(r.left, r.top, r.right, r.bottom, w, h), limit, fill);
        StrokeStyle style;
        style.width = pw;
        WidePolylineF(RoundRectOutline(r.left + inset, r.top + inset, r.right - inset, r.bottom - inset,
                                       w / 2.0 - inset, h / 2.0 - inset),
                      true, style, limit, outline);
        Subtract(fill, outline);
    }
    PaintCoverage(*dc, fill, BrushSource(*dc, dc->state.brush.get()), dc->state.rop2);
    PaintPen(*dc, outline, none);
    return TRUE;
}

} // extern "C"

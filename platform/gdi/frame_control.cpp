// DrawFrameControl: buttons, check boxes, radio buttons, caption buttons, scroll arrows, size
// grips and menu marks, their glyphs scaled to the rectangle.
//
// Glyph proportions follow the classic 16-pixel controls: a scroll arrow of n rows 1, 3, 5 ...
// pixels wide with n a quarter of the button, a 3-pixel check mark in a 13-pixel box, a
// 2-pixel cross in a caption button.
#include "platform/gdi/edge.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/edge_paint.h"
#include "platform/gdi/region_shapes.h"
#include "platform/gdi/shape_raster.h"
#include "platform/kernel/error.h"
#include "platform/user/system_metrics.h"

using namespace platform::gdi;

namespace {

// The low byte of uState selects the glyph; the state flags such as DFCS_PUSHED and DFCS_CHECKED
// lie above it.
constexpr UINT kGlyphMask = 0x00FF;

// The square of the rectangle's shorter side in its middle.
RECT centredSquare(const RECT& r) {
    // An odd pixel left over goes to the right or bottom: a 20 by 13 rectangle at the origin gives
    // side 13, x = 3 and y = 0, leaving 3 pixels on the left and 4 on the right.
    LONG side = std::min(r.right - r.left, r.bottom - r.top);
    LONG x = r.left + (r.right - r.left - side) / 2, y = r.top + (r.bottom - r.top - side) / 2;
    return RECT{x, y, x + side, y + side};
}

LONG shorterSide(const RECT& r) {
    return std::min(r.right - r.left, r.bottom - r.top);
}

// A point at fractions (fx, fy) of a rectangle.
PointF at(const RECT& r, double fx, double fy) {
    return PointF{r.left + fx * (r.right - r.left), r.top + fy * (r.bottom - r.top)};
}

// Draws an open line through the points, `width` in pixels. The square caps carry each end half a
// width further, so glyphs reach slightly beyond the fractions they are given.
void paintStroke(DeviceContext& dc, const std::vector<PointF>& pts, double width, int color) {
    StrokeStyle style;
    style.width = width;
    style.endCap = PS_ENDCAP_SQUARE;
    style.join = PS_JOIN_MITER;
    Coverage c;
    WidePolylineF(pts, false, style, dc.DrawBox(), c);
    PaintSysColor(dc, c, color);
}

void paintRegion(DeviceContext& dc, const RectRegion& region, int color) {
    Coverage c;
    CoverageOf(region, dc.DrawBox(), c);
    PaintSysColor(dc, c, color);
}

void paintCheckMark(DeviceContext& dc, const RECT& box, int color) {
    // In the 9-pixel inside of a 13-pixel box with 2-pixel edges, the width is 1.98 and the mark
    // runs from (1.98, 4.5) through (3.78, 6.3) to (7.2, 2.7). The minimum of 1.5 keeps it visible
    // in tiny boxes.
    double width = std::max(1.5, (box.right - box.left) * 0.22);
    paintStroke(dc, {at(box, 0.22, 0.50), at(box, 0.42, 0.70), at(box, 0.80, 0.30)}, width, color);
}

// A triangle of rows 1, 3, 5, ... pixels pointing `dir` (0 up, 1 down, 2 left, 3 right), centred
// on the rectangle.
void paintArrow(DeviceContext& dc, const RECT& r, int dir, LONG rows, int color) {
    // Callers pass a quarter of the button, which is 0 below 4 pixels; one row still leaves a dot.
    rows = std::max<LONG>(rows, 1);
    // The middle pixel, or the left or upper one of the two middle pixels when the size is even: a
    // width of 16 gives r.left + 7.
    LONG cx = r.left + (r.right - r.left - 1) / 2, cy = r.top + (r.bottom - r.top - 1) / 2;
    bool vertical = dir <= 1;
    LONG start = (vertical ? cy : cx) - rows / 2;
    std::vector<RECT> rects;
    for (LONG i = 0; i < rows; ++i) {
        // Up and left start at the tip and widen, down and right start at the base and narrow.
        // Four rows pointing down have halves 3, 2, 1, 0 and so widths 7, 5, 3, 1.
        LONG half = (dir == 0 || dir == 2) ? i : rows - 1 - i;
        LONG along = start + i;
        if (vertical)
            rects.push_back(RECT{cx - half, along, cx + half + 1, along + 1});
        else
            rects.push_back(RECT{along, cy - half, along + 1, cy + half + 1});
    }
    for (const RECT& q : rects)
        PaintSysColor(dc, q, color);
}

// A ring of a circle: the pixels of the disc inset by `inset` that are not in the disc inset by
// inset + 1, split between the colour of its upper-left half and that of its lower-right half.
void paintRing(DeviceContext& dc, const RECT& sq, LONG inset, int upperLeft, int lowerRight) {
    RectRegion outer = EllipseRegion(sq.left + inset, sq.top + inset, sq.right - inset, sq.bottom - inset);
    RectRegion inner =
        EllipseRegion(sq.left + inset + 1, sq.top + inset + 1, sq.right - inset - 1, sq.bottom - inset - 1);
    RectRegion ring = RectRegion::Combine(outer, inner, RectRegion::Op::Diff);
    double c = (sq.left + sq.right + sq.top + sq.bottom) / 2.0; // x + y of the centre
    // A triangle whose long side lies on x + y = c, the diagonal through the centre. For a square
    // from 0 to 12, c is 12 and the corners are (-2, -2), (14, -2) and (-2, 14); the 2 extra
    // pixels keep the ring's upper-left half wholly inside.
    std::vector<PointF> half{{static_cast<double>(sq.left) - 2, static_cast<double>(sq.top) - 2},
                             {c - sq.top + 2, static_cast<double>(sq.top) - 2},
                             {static_cast<double>(sq.left) - 2, c - sq.left + 2}};
    RectRegion upper = PolygonRegion({half}, false);
    // And and Diff with the same triangle split the ring without gap or overlap, so no pixel is
    // painted twice.
    paintRegion(dc, RectRegion::Combine(ring, upper, RectRegion::Op::And), upperLeft);
    paintRegion(dc, RectRegion::Combine(ring, upper, RectRegion::Op::Diff), lowerRight);
}

int glyphColor(UINT state) {
    return (state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT;
}

// Mono wins when both flags are set, an order radio follows as well.
UINT edgeStyle(UINT state) {
    return (state & DFCS_MONO) ? BF_MONO : (state & DFCS_FLAT) ? BF_FLAT : 0;
}

void checkBox(DeviceContext& dc, const RECT& r, UINT state) {
    RECT sq = centredSquare(r);
    bool threeState = (state & kGlyphMask) == DFCS_BUTTON3STATE;
    bool checked = (state & DFCS_CHECKED) != 0;
    RECT inside = PaintEdge(dc, sq, EDGE_SUNKEN, BF_RECT | edgeStyle(state));
    // The inside turns to the face colour when pushed or inactive, and also for a checked
    // three-state box, whose mark is drawn in the shadow colour to show the undetermined state.
    bool face = (state & (DFCS_PUSHED | DFCS_INACTIVE)) || (threeState && checked);
    PaintSysColor(dc, inside, face ? COLOR_3DFACE : COLOR_WINDOW);
    if (checked)
        paintCheckMark(dc, inside,
                       (threeState || (state & DFCS_INACTIVE)) ? COLOR_3DSHADOW : COLOR_WINDOWTEXT);
}

void radio(DeviceContext& dc, const RECT& r, UINT state) {
    RECT sq = centredSquare(r);
    LONG side = sq.right - sq.left;
    // The mask picture is a plain black disc on a white square, in fixed colours and without
    // regard to the state flags.
    if ((state & kGlyphMask) == DFCS_BUTTONRADIOMASK) {
        PaintRect(dc, sq, SolidSource(RGB(255, 255, 255)), R2_COPYPEN);
        Coverage c;
        CoverageOf(EllipseRegion(sq.left, sq.top, sq.right, sq.bottom), dc.DrawBox(), c);
        PaintCoverage(dc, c, SolidSource(0), R2_COPYPEN);
        return;
    }
    // Each style draws two one-pixel rings, at insets 0 and 1, which the disc inset by 2 below
    // then fills.
    if (state & DFCS_MONO) {
        paintRing(dc, sq, 0, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
        paintRing(dc, sq, 1, COLOR_WINDOW, COLOR_WINDOW);
    } else if (state & DFCS_FLAT) {
        paintRing(dc, sq, 0, COLOR_3DSHADOW, COLOR_3DSHADOW);
        paintRing(dc, sq, 1, COLOR_WINDOW, COLOR_WINDOW);
    } else {
        // Dark at the upper left and light at the lower right makes the circle look sunken.
        paintRing(dc, sq, 0, COLOR_3DSHADOW, COLOR_3DHILIGHT);
        paintRing(dc, sq, 1, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    }
    bool face = (state & (DFCS_PUSHED | DFCS_INACTIVE)) != 0;
    paintRegion(dc, EllipseRegion(sq.left + 2, sq.top + 2, sq.right - 2, sq.bottom - 2),
                face ? COLOR_3DFACE : COLOR_WINDOW);
    if (state & DFCS_CHECKED) {
        // A third of the side, but at least 2 pixels: a 13-pixel button gets a 4-pixel dot
        // starting 4 pixels in.
        LONG dot = std::max<LONG>(2, side / 3), at0 = (side - dot) / 2;
        paintRegion(dc, EllipseRegion(sq.left + at0, sq.top + at0, sq.left + at0 + dot, sq.top + at0 + dot),
                    (state & DFCS_INACTIVE) ? COLOR_3DSHADOW : COLOR_WINDOWTEXT);
    }
}

// A raised button (sunken or flat when pushed) with its inside filled; answers the inside, moved
// by a pixel when pushed, for the glyph.
RECT button(DeviceContext& dc, const RECT& r, UINT state, bool flatWhenPushed, RECT* adjusted) {
    // A checked button is drawn like a pushed one, including the shifted glyph.
    bool pushed = (state & (DFCS_PUSHED | DFCS_CHECKED)) != 0;
    UINT edge = pushed ? EDGE_SUNKEN : EDGE_RAISED;
    UINT flags = BF_RECT | BF_MIDDLE | edgeStyle(state);
    if (pushed && flatWhenPushed) flags |= BF_FLAT;
    if (!pushed) flags |= BF_SOFT;
    RECT inside = PaintEdge(dc, r, edge, flags);
    // This holds only when flatWhenPushed added BF_FLAT; if the caller asked for flat or mono, the
    // inside stays as PaintEdge left it.
    if ((flags & BF_FLAT) && !(state & (DFCS_FLAT | DFCS_MONO))) {
        // A pushed scroll button shows a flat face, not the window colour.
        PaintSysColor(dc, inside, COLOR_3DFACE);
    }
    // Taken before the shift below, so the rectangle reported for DFCS_ADJUSTRECT does not move
    // when the button is pushed.
    if (adjusted) *adjusted = inside;
    if (pushed) inside = RECT{inside.left + 1, inside.top + 1, inside.right + 1, inside.bottom + 1};
    return inside;
}

void captionGlyph(DeviceContext& dc, const RECT& in, UINT glyph, int color) {
    LONG s = shorterSide(in);
    // A sixth of the inside, so 12 pixels give the classic 2-pixel stroke, and never under one
    // pixel.
    double w = std::max(1.0, s / 6.0);
    RECT g = centredSquare(in);
    switch (glyph) {
    case DFCS_CAPTIONCLOSE:
        paintStroke(dc, {at(g, 0.22, 0.22), at(g, 0.72, 0.72)}, w, color);
        paintStroke(dc, {at(g, 0.72, 0.22), at(g, 0.22, 0.72)}, w, color);
        break;
    case DFCS_CAPTIONMIN: {
        // The casts cut to whole pixels to give a sharp bar. In a 12-pixel square it spans x from
        // 2 to 7 and y from 8 to 10.
        PointF a = at(g, 0.2, 0.72), b = at(g, 0.62, 0.72);
        PaintSysColor(dc,
                      RECT{static_cast<LONG>(a.x), static_cast<LONG>(a.y), static_cast<LONG>(b.x),
                           static_cast<LONG>(a.y + std::max(1.0, w))},
                      color);
        break;
    }
    case DFCS_CAPTIONMAX: {
        PointF a = at(g, 0.15, 0.12), b = at(g, 0.82, 0.78);
        RECT box{static_cast<LONG>(a.x), static_cast<LONG>(a.y), static_cast<LONG>(b.x),
                 static_cast<LONG>(b.y)};
        // The thicker top line stands for the title bar; the other three sides are one pixel wide.
        PaintSysColor(dc, RECT{box.left, box.top, box.right, box.top + std::max<LONG>(2, s / 8)}, color);
        PaintSysColor(dc, RECT{box.left, box.bottom - 1, box.right, box.bottom}, color);
        PaintSysColor(dc, RECT{box.left, box.top, box.left + 1, box.bottom}, color);
        PaintSysColor(dc, RECT{box.right - 1, box.top, box.right, box.bottom}, color);
        break;
    }
    case DFCS_CAPTIONRESTORE:
        // The back window at the upper right comes first and the front one at the lower left
        // second; in the other order the fill would erase the wrong frame.
        for (int k = 0; k < 2; ++k) {
            PointF a = at(g, k ? 0.12 : 0.32, k ? 0.38 : 0.12), b = at(g, k ? 0.62 : 0.82, k ? 0.82 : 0.56);
            RECT box{static_cast<LONG>(a.x), static_cast<LONG>(a.y), static_cast<LONG>(b.x),
                     static_cast<LONG>(b.y)};
            if (k) PaintSysColor(dc, box, COLOR_3DFACE); // the front window hides the back one
            PaintSysColor(dc, RECT{box.left, box.top, box.right, box.top + 2}, color);
            PaintSysColor(dc, RECT{box.left, box.bottom - 1, box.right, box.bottom}, color);
            PaintSysColor(dc, RECT{box.left, box.top, box.left + 1, box.bottom}, color);
            PaintSysColor(dc, RECT{box.right - 1, box.top, box.right, box.bottom}, color);
        }
        break;
    case DFCS_CAPTIONHELP:
        paintStroke(dc,
                    {at(g, 0.28, 0.34), at(g, 0.32, 0.2), at(g, 0.5, 0.12), at(g, 0.68, 0.2),
                     at(g, 0.68, 0.34), at(g, 0.5, 0.46), at(g, 0.5, 0.58)},
                    std::max(1.0, s / 9.0), color);
        // The dot of the question mark: the line is almost without length, and its square caps
        // make it about as long as it is wide.
        paintStroke(dc, {at(g, 0.5, 0.76), at(g, 0.5, 0.78)}, std::max(1.0, s / 9.0), color);
        break;
    // An unknown glyph code leaves the button face blank.
    default:
        break;
    }
}

void sizeGrip(DeviceContext& dc, const RECT& r, bool leftHanded) {
    // Diagonals from the corner: two in the shadow colour, one in the highlight, one left empty.
    LONG side = shorterSide(r);
    Coverage shadow, light;
    RECT box = leftHanded ? RECT{r.left, r.bottom - side, r.left + side, r.bottom}
                          : RECT{r.right - side, r.bottom - side, r.right, r.bottom};
    // Clipping first keeps the loops to pixels that can be drawn. The pattern does not shift with
    // it, since distances are measured from the corner of r and not of box.
    box = IntersectRects(box, dc.DrawBox());
    shadow.Reset(box);
    light.Reset(box);
    for (LONG y = box.top; y < box.bottom; ++y)
        for (LONG x = box.left; x < box.right; ++x) {
            LONG dx = leftHanded ? x - r.left : r.right - 1 - x, dy = r.bottom - 1 - y;
            // The distance from the corner pixel, equal along each diagonal. Distance 0 is empty,
            // 1 and 2 are shadow, 3 is light, then the pattern repeats from 4.
            LONG d = dx + dy;
            // Stops after three groups of four diagonals, or sooner in a rectangle whose shorter
            // side is under 12.
            if (d >= 12 || d >= side) continue;
            if (d % 4 == 1 || d % 4 == 2) shadow.Set(x, y);
            if (d % 4 == 3) light.Set(x, y);
        }
    PaintSysColor(dc, shadow, COLOR_3DSHADOW);
    PaintSysColor(dc, light, COLOR_3DHILIGHT);
}

void menuGlyph(DeviceContext& dc, const RECT& r, UINT state) {
    // Menu marks are black on white rather than in system colours; DFCS_TRANSPARENT leaves the
    // background as it is.
    if (!(state & DFCS_TRANSPARENT)) PaintRect(dc, r, SolidSource(RGB(255, 255, 255)), R2_COPYPEN);
    RECT g = centredSquare(r);
    LONG s = g.right - g.left;
    Coverage c;
    switch (state & kGlyphMask) {
    case DFCS_MENUCHECK: {
        StrokeStyle style;
        style.width = std::max(1.5, s * 0.16);
        style.endCap = PS_ENDCAP_SQUARE;
        style.join = PS_JOIN_MITER;
        WidePolylineF({at(g, 0.25, 0.5), at(g, 0.42, 0.66), at(g, 0.75, 0.33)}, false, style, dc.DrawBox(),
                      c);
        break;
    }
    case DFCS_MENUBULLET: {
        // In a 16-pixel square the bullet is 5 pixels wide and starts 5 pixels in.
        LONG dot = std::max<LONG>(2, s / 3), o = (s - dot) / 2;
        CoverageOf(EllipseRegion(g.left + o, g.top + o, g.left + o + dot, g.top + o + dot), dc.DrawBox(), c);
        break;
    }
    case DFCS_MENUARROW:
    case DFCS_MENUARROWRIGHT: {
        // Pointing right for a submenu; DFCS_MENUARROWRIGHT points left, for menus that open leftwards.
        bool left = (state & kGlyphMask) == DFCS_MENUARROWRIGHT;
        // A 16-pixel square gives 4 columns. Pointing right, their halves are 3, 2, 1, 0, so the
        // heights are 7, 5, 3, 1; pointing left reverses them.
        LONG rows = std::max<LONG>(1, s / 4);
        LONG cx = g.left + (s - 1) / 2, cy = g.top + (s - 1) / 2;
        LONG start = cx - rows / 2;
        c.Reset(IntersectRects(RECT{start, cy - rows, start + rows, cy + rows + 1}, dc.DrawBox()));
        for (LONG i = 0; i < rows; ++i) {
            LONG half = left ? i : rows - 1 - i;
            for (LONG y = cy - half; y <= cy + half; ++y)
                c.Set(start + i, y);
        }
        break;
    }
    default:
        // Leaves before the final paint, so an unknown mark shows the background at most.
        return;
    }
    PaintCoverage(dc, c, SolidSource(0), R2_COPYPEN);
}

} // namespace

extern "C" {

PLATFORM_API BOOL WINAPI DrawFrameControl(HDC hdc, LPRECT lprc, UINT uType, UINT uState) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc || lprc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RECT r = SurfaceRect(*dc, lprc->left, lprc->top, lprc->right, lprc->bottom);
    // An empty rectangle counts as success with nothing drawn, and is answered before uType is
    // checked.
    if (RectEmpty(r)) return TRUE;
    UINT glyph = uState & kGlyphMask;
    // Starts equal to r, so the adjustment at the end is zero unless button() reports an inside.
    RECT adjusted = r;
    bool adjustable = false;
    switch (uType) {
    case DFC_BUTTON:
        // The kinds are told apart by single bits, push button first. DFCS_BUTTONCHECK is 0 and
        // has no bit to test, so check boxes take the last branch, along with three-state ones.
        if (glyph & DFCS_BUTTONPUSH) {
            button(*dc, r, uState, false, &adjusted);
            adjustable = true;
        } else if (glyph & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK)) {
            radio(*dc, r, uState);
        } else {
            checkBox(*dc, r, uState);
        }
        break;
    case DFC_CAPTION: {
        RECT in = button(*dc, r, uState, false, &adjusted);
        captionGlyph(*dc, in, glyph, glyphColor(uState));
        adjustable = true;
        break;
    }
    case DFC_SCROLL: {
        // The size grip is no button: it has no edge, and the caller's rectangle is not adjusted
        // for it.
        if (glyph == DFCS_SCROLLSIZEGRIP || glyph == DFCS_SCROLLSIZEGRIPRIGHT) {
            if (!(uState & DFCS_TRANSPARENT)) PaintSysColor(*dc, r, COLOR_3DFACE);
            sizeGrip(*dc, r, glyph == DFCS_SCROLLSIZEGRIPRIGHT);
            break;
        }
        RECT in = button(*dc, r, uState, true, &adjusted);
        // Whatever is not up, left or right points down, which covers DFCS_SCROLLDOWN and the
        // combo box button.
        int dir = glyph == DFCS_SCROLLUP      ? 0
                  : glyph == DFCS_SCROLLLEFT  ? 2
                  : glyph == DFCS_SCROLLRIGHT ? 3
                                              : 1;
        // The size comes from the whole button and not its inside, so the arrow stays the same
        // when a pushed button has another edge: 16 pixels give 4 rows.
        paintArrow(*dc, in, dir, shorterSide(r) / 4, glyphColor(uState));
        adjustable = true;
        break;
    }
    case DFC_MENU:
    case DFC_POPUPMENU:
        menuGlyph(*dc, r, uState);
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (adjustable && (uState & DFCS_ADJUSTRECT)) {
        // Takes over only how far each side moved in, not the position of r. With r from 0 to 20
        // and an inside from 2 to 18, left grows by 2 and right shrinks by 2.
        lprc->left += adjusted.left - r.left;
        lprc->top += adjusted.top - r.top;
        lprc->right -= r.right - adjusted.right;
        lprc->bottom -= r.bottom - adjusted.bottom;
    }
    return TRUE;
}

} // extern "C"

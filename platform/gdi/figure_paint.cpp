// Filling and outlining figures, the shapes as figures, and recording them into paths.
#include "platform/gdi/figure_paint.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/pen_stroke.h"
#include "platform/gdi/region_shapes.h"
#include "platform/gdi/shape_raster.h"

namespace platform::gdi {

// Turns shapes and point lists into figures in surface coordinates, then either paints them with
// the DC's brush and pen or appends them to its path. The shape builders trace an outline in
// logical units and map each point through ToSurfaceF, so a turning transform turns the outline
// too. The recording functions share dc.path, where figureOpen tells RecordLineTo whether it may
// extend the last figure. PaintFigures gathers the coverage of fill and pen before painting
// either, because the pen's pixels must first be taken out of the fill.
void PaintFigures(DeviceContext& dc, const std::vector<Figure>& figures, bool fill, bool stroke) {
    RECT limit = dc.DrawBox();
    Coverage area;
    if (fill) {
        std::vector<std::vector<PointF>> polys;
        for (const Figure& f : figures)
            if (f.points.size() >= 3) polys.push_back(f.points);
        // All figures go into one region, so the fill mode settles overlaps: a square inside
        // another leaves a hole unless the mode is WINDING and both run the same way round.
        CoverageOf(PolygonRegion(polys, dc.state.polyFillMode == WINDING, &limit), limit, area);
    }
    std::vector<Coverage> outlines, gaps;
    if (stroke && PenVisible(dc)) {
        for (const Figure& f : figures) {
            if (f.points.empty()) continue;
            Coverage on, off;
            PenCoverageF(dc, f.points, f.closed, on, off);
            // Dashes and gaps both leave the fill, so a mixing mode such as R2_XORPEN does not
            // combine brush and pen on the same pixel.
            Subtract(area, on);
            Subtract(area, off);
            outlines.push_back(std::move(on));
            gaps.push_back(std::move(off));
        }
    }
    if (fill) PaintCoverage(dc, area, BrushSource(dc, dc.state.brush.get()), dc.state.rop2);
    for (std::size_t i = 0; i < outlines.size(); ++i)
        PaintPen(dc, outlines[i], gaps[i]);
}

namespace {

// The box of a shape in logical coordinates, as the graphics mode draws it.
void shapeBox(DeviceContext& dc, LONG& l, LONG& t, LONG& r, LONG& b) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    // Needs the sides in order. A box from 10 to 20 becomes 10 to 19, while an empty one at 10
    // stays at 10 instead of turning inside out.
    if (dc.state.graphicsMode != GM_ADVANCED) {
        r = std::max(l, r - 1);
        b = std::max(t, b - 1);
    }
}

Figure mapped(DeviceContext& dc, const std::vector<PointF>& logical) {
    Figure f;
    f.closed = true;
    for (const PointF& p : logical)
        f.points.push_back(dc.ToSurfaceF(p.x, p.y));
    return f;
}

// Enough chords for a curve of this logical radius to look round on the device.
int segments(DeviceContext& dc, double radius) {
    // One chord for about two device pixels: radius 100 at scale 1 gives a perimeter of 628 and
    // 314 chords.
    double perimeter = 2 * M_PI * radius * std::max(dc.WorldScale(), 1e-3);
    return static_cast<int>(std::clamp(perimeter / 2, 16.0, 8192.0));
}

} // namespace

Figure RectFigure(DeviceContext& dc, LONG l, LONG t, LONG r, LONG b) {
    shapeBox(dc, l, t, r, b);
    return mapped(dc, {{static_cast<double>(l), static_cast<double>(t)},
                       {static_cast<double>(r), static_cast<double>(t)},
                       {static_cast<double>(r), static_cast<double>(b)},
                       {static_cast<double>(l), static_cast<double>(b)}});
}

Figure EllipseFigure(DeviceContext& dc, LONG l, LONG t, LONG r, LONG b) {
    shapeBox(dc, l, t, r, b);
    double cx = (static_cast<double>(l) + r) / 2, cy = (static_cast<double>(t) + b) / 2;
    double rx = (static_cast<double>(r) - l) / 2, ry = (static_cast<double>(b) - t) / 2;
    int n = segments(dc, std::max(rx, ry));
    std::vector<PointF> pts;
    for (int i = 0; i < n; ++i) {
        double a = 2 * M_PI * i / n;
        // Starts at the rightmost point. The last point does not repeat the first, since the
        // closed flag joins them.
        pts.push_back(PointF{cx + rx * std::cos(a), cy - ry * std::sin(a)});
    }
    return mapped(dc, pts);
}

Figure RoundRectFigure(DeviceContext& dc, LONG l, LONG t, LONG r, LONG b, LONG w, LONG h) {
    shapeBox(dc, l, t, r, b);
    return mapped(dc, RoundRectOutline(l, t, r, b, std::abs(static_cast<double>(w)) / 2,
                                       std::abs(static_cast<double>(h)) / 2));
}

bool Recording(const DeviceContext& dc) {
    return dc.path.state == PathRecord::State::Open;
}

void RecordMoveTo(DeviceContext& dc, LONG x, LONG y) {
    Figure f;
    // Mapped now, so a later change of transform does not move points already recorded.
    f.points.push_back(dc.ToSurfaceF(x, y));
    dc.path.figures.push_back(std::move(f));
    dc.path.figureOpen = true;
}

void RecordLineTo(DeviceContext& dc, LONG x, LONG y) {
    // With no figure to extend, the line starts one at the current position, which stays unchanged
    // here.
    if (!dc.path.figureOpen || dc.path.figures.empty()) {
        POINT from = dc.state.position;
        RecordMoveTo(dc, from.x, from.y);
    }
    dc.path.figures.back().points.push_back(dc.ToSurfaceF(x, y));
}

void RecordFigure(DeviceContext& dc, Figure figure) {
    dc.path.figures.push_back(std::move(figure));
    // Makes the next line start its own figure instead of growing this one.
    dc.path.figureOpen = false;
}

Figure FigureOf(DeviceContext& dc, const POINT* pts, std::size_t n, bool closed) {
    Figure f;
    f.closed = closed;
    for (std::size_t i = 0; i < n; ++i)
        f.points.push_back(dc.ToSurfaceF(pts[i].x, pts[i].y));
    return f;
}

} // namespace platform::gdi

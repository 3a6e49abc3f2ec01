// Pen outlines: one-pixel lines with dash styles, or wide strokes.
#include "platform/gdi/pen_stroke.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/shape_raster.h"

namespace platform::gdi {

POINT SurfacePoint(DeviceContext& dc, LONG x, LONG y) {
    POINT d = dc.ToDevice(x, y);
    return POINT{dc.SurfaceX(d.x), dc.SurfaceY(d.y)};
}

bool PenVisible(DeviceContext& dc) {
    return dc.state.pen && dc.state.pen->Style() != PS_NULL;
}

void PenCoverage(DeviceContext& dc, const std::vector<POINT>& pts, bool closed, Coverage& on,
                 Coverage& gaps) {
    on.Reset(RECT{0, 0, 0, 0});
    gaps.Reset(RECT{0, 0, 0, 0});
    if (!PenVisible(dc) || pts.empty()) return;
    const PenObject& pen = *dc.state.pen;
    RECT limit = dc.DrawBox();
    if (RectEmpty(limit)) return;
    if (pen.Thin()) {
        int style = pen.Style();
        bool styled = style >= PS_DASH && style <= PS_DASHDOTDOT;
        ThinPolyline(pts, closed, styled ? style : PS_SOLID, limit, on,
                     styled && dc.state.bkMode == OPAQUE ? &gaps : nullptr);
    } else {
        StrokeStyle s;
        s.width = pen.log.lopnWidth.x * dc.WorldScale(); // geometric pens grow with the world
        WidePolyline(pts, closed, s, limit, on);
    }
}

void PenCoverageF(DeviceContext& dc, const std::vector<PointF>& pts, bool closed, Coverage& on,
                  Coverage& gaps) {
    on.Reset(RECT{0, 0, 0, 0});
    gaps.Reset(RECT{0, 0, 0, 0});
    if (!PenVisible(dc) || pts.empty()) return;
    if (dc.state.pen->Thin()) {
        std::vector<POINT> rounded;
        for (const PointF& p : pts) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            rounded.push_back(POINT{ClampCoord(std::llround(std::clamp(p.x, -4e9, 4e9))),
                                    ClampCoord(std::llround(std::clamp(p.y, -4e9, 4e9)))});
        }
        PenCoverage(dc, rounded, closed, on, gaps);
        return;
    }
    RECT limit = dc.DrawBox();
    if (RectEmpty(limit)) return;
    StrokeStyle s;
    s.width = dc.state.pen->log.lopnWidth.x * dc.WorldScale();
    // Through pixel centres, as integer points are stroked.
    std::vector<PointF> centres;
    for (const PointF& p : pts)
        centres.push_back(PointF{p.x + 0.5, p.y + 0.5});
    WidePolylineF(centres, closed, s, limit, on);
}

void PaintPen(DeviceContext& dc, const Coverage& on, const Coverage& gaps) {
    if (!PenVisible(dc)) return;
    if (!gaps.Empty()) PaintCoverage(dc, gaps, SolidSource(dc.state.bkColor), dc.state.rop2);
    PaintCoverage(dc, on, SolidSource(dc.state.pen->log.lopnColor), dc.state.rop2);
}

} // namespace platform::gdi

// Path brackets and what is done with an ended path.
#include "platform/gdi/path.h"

#include <cmath>

#include "platform/gdi/figure_paint.h"
#include "platform/gdi/region.h"
#include "platform/gdi/region_object.h"
#include "platform/gdi/region_shapes.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

std::shared_ptr<DeviceContext> dcOf(HDC hdc) {
    auto dc = LookupDc(hdc);
    if (!dc) SetLastError(ERROR_INVALID_HANDLE);
    return dc;
}

// The DC when it holds an ended path.
std::shared_ptr<DeviceContext> endedPath(HDC hdc) {
    auto dc = dcOf(hdc);
    if (dc && dc->path.state != PathRecord::State::Closed) {
        SetLastError(ERROR_CAN_NOT_COMPLETE);
        return nullptr;
    }
    return dc;
}

void discard(DeviceContext& dc) {
    dc.path = PathRecord{};
}

// The region FillPath would fill, in device coordinates.
RectRegion regionOf(DeviceContext& dc) {
    std::vector<std::vector<PointF>> polys;
    for (const Figure& f : dc.path.figures) {
        if (f.points.size() < 3) continue;
        std::vector<PointF> p;
        for (const PointF& q : f.points)
            p.push_back(PointF{q.x - dc.origin.x, q.y - dc.origin.y});
        polys.push_back(std::move(p));
    }
    return PolygonRegion(polys, dc.state.polyFillMode == WINDING);
}

BOOL paint(HDC hdc, bool fill, bool stroke) {
    GdiGuard guard(GdiLock());
    auto dc = endedPath(hdc);
    if (!dc) return FALSE;
    std::vector<Figure> figures = std::move(dc->path.figures);
    discard(*dc);
    PaintFigures(*dc, figures, fill, stroke);
    return TRUE;
}

} // namespace

extern "C" {

PLATFORM_API BOOL WINAPI BeginPath(HDC hdc) {
    GdiGuard guard(GdiLock());
    auto dc = dcOf(hdc);
    if (!dc) return FALSE;
    discard(*dc);
    dc->path.state = PathRecord::State::Open;
    return TRUE;
}

PLATFORM_API BOOL WINAPI EndPath(HDC hdc) {
    GdiGuard guard(GdiLock());
    auto dc = dcOf(hdc);
    if (!dc) return FALSE;
    if (dc->path.state != PathRecord::State::Open) {
        SetLastError(ERROR_CAN_NOT_COMPLETE);
        return FALSE;
    }
    dc->path.state = PathRecord::State::Closed;
    dc->path.figureOpen = false;
    return TRUE;
}

PLATFORM_API BOOL WINAPI AbortPath(HDC hdc) {
    GdiGuard guard(GdiLock());
    auto dc = dcOf(hdc);
    if (!dc) return FALSE;
    discard(*dc);
    return TRUE;
}

PLATFORM_API BOOL WINAPI CloseFigure(HDC hdc) {
    GdiGuard guard(GdiLock());
    auto dc = dcOf(hdc);
    if (!dc) return FALSE;
    if (!Recording(*dc)) {
        SetLastError(ERROR_CAN_NOT_COMPLETE);
        return FALSE;
    }
    if (dc->path.figureOpen && !dc->path.figures.empty()) dc->path.figures.back().closed = true;
    dc->path.figureOpen = false;
    return TRUE;
}

PLATFORM_API BOOL WINAPI StrokePath(HDC hdc) {
    return paint(hdc, false, true);
}

PLATFORM_API BOOL WINAPI FillPath(HDC hdc) {
    return paint(hdc, true, false);
}

PLATFORM_API BOOL WINAPI StrokeAndFillPath(HDC hdc) {
    return paint(hdc, true, true);
}

PLATFORM_API HRGN WINAPI PathToRegion(HDC hdc) {
    GdiGuard guard(GdiLock());
    auto dc = endedPath(hdc);
    if (!dc) return nullptr;
    auto r = std::make_shared<RegionObject>();
    r->region = regionOf(*dc);
    discard(*dc);
    return static_cast<HRGN>(InsertObject(r));
}

PLATFORM_API BOOL WINAPI SelectClipPath(HDC hdc, int mode) {
    GdiGuard guard(GdiLock());
    auto dc = endedPath(hdc);
    if (!dc) return FALSE;
    if (mode < RGN_AND || mode > RGN_COPY) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RectRegion path = regionOf(*dc);
    discard(*dc);
    RectRegion current = dc->state.clip ? *dc->state.clip : RectRegion(dc->DeviceBounds());
    switch (mode) {
    case RGN_AND:
        dc->state.clip = RectRegion::Combine(current, path, RectRegion::Op::And);
        break;
    case RGN_OR:
        dc->state.clip = RectRegion::Combine(current, path, RectRegion::Op::Or);
        break;
    case RGN_XOR:
        dc->state.clip = RectRegion::Combine(current, path, RectRegion::Op::Xor);
        break;
    case RGN_DIFF:
        dc->state.clip = RectRegion::Combine(current, path, RectRegion::Op::Diff);
        break;
    default:
        dc->state.clip = std::move(path);
        break;
    }
    dc->ClipChanged();
    return TRUE;
}

PLATFORM_API int WINAPI GetPath(HDC hdc, LPPOINT apt, BYTE* aj, int cpt) {
    GdiGuard guard(GdiLock());
    auto dc = endedPath(hdc);
    if (!dc) return -1;
    long long count = 0;
    for (const Figure& f : dc->path.figures)
        count += static_cast<long long>(f.points.size());
    if (cpt == 0) return static_cast<int>(count);
    if (cpt < count || apt == nullptr || aj == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    int i = 0;
    for (const Figure& f : dc->path.figures)
        for (std::size_t k = 0; k < f.points.size(); ++k, ++i) {
            PointF d{f.points[k].x - dc->origin.x, f.points[k].y - dc->origin.y};
            apt[i] = dc->ToLogical(static_cast<LONG>(std::lround(d.x)), static_cast<LONG>(std::lround(d.y)));
            aj[i] = k == 0 ? PT_MOVETO : PT_LINETO;
            if (f.closed && k + 1 == f.points.size()) aj[i] |= PT_CLOSEFIGURE;
        }
    return static_cast<int>(count);
}

} // extern "C"

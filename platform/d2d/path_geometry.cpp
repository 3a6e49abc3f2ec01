// Path geometries of straight-line figures.
#include "platform/d2d/path_geometry.h"

#include <cmath>

namespace platform::d2d {

namespace {

bool Finite(D2D1_POINT_2F p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

HRESULT PathGeometry::Open(ID2D1GeometrySink** geometrySink) {
    if (!geometrySink) return E_INVALIDARG;
    *geometrySink = nullptr;
    // The state leaves Empty here and never returns to it, so a second Open fails even after the
    // first sink has closed.
    if (state_ != State::Empty) return D2DERR_WRONG_STATE;
    state_ = State::Open;
    *geometrySink = MakeCom<GeometrySink>(this);
    return S_OK;
}

void PathGeometry::Finish(std::vector<PathFigure> figures, bool ok) {
    if (ok) {
        figures_ = std::move(figures);
        state_ = State::Closed;
    } else {
        // The figures are dropped, so a failed geometry keeps an empty list.
        state_ = State::Failed;
    }
}

// The sink's reference keeps the geometry alive until Close can hand over the figures; the
// geometry holds none back, so there is no cycle.
GeometrySink::GeometrySink(PathGeometry* geometry) : geometry_(ComRef<PathGeometry>::Share(geometry)) {}

// The figure calls return nothing, so the first error waits here until Close returns it.
void GeometrySink::Fail(HRESULT hr) {
    if (SUCCEEDED(error_)) error_ = hr;
}

void GeometrySink::BeginFigure(D2D1_POINT_2F startPoint, D2D1_FIGURE_BEGIN figureBegin) {
    if (closed_ || inFigure_) return Fail(D2DERR_WRONG_STATE);
    // A point that is not finite is still stored; the recorded error makes Close discard every
    // figure.
    if (!Finite(startPoint)) Fail(E_INVALIDARG);
    PathFigure figure;
    figure.points.push_back(startPoint);
    figure.filled = figureBegin != D2D1_FIGURE_BEGIN_HOLLOW;
    figures_.push_back(std::move(figure));
    inFigure_ = true;
}

void GeometrySink::AddLines(const D2D1_POINT_2F* points, UINT32 pointsCount) {
    if (pointsCount > 0 && !points) return Fail(E_INVALIDARG);
    for (UINT32 i = 0; i < pointsCount; ++i)
        AddLine(points[i]);
}

void GeometrySink::AddLine(D2D1_POINT_2F point) {
    if (closed_ || !inFigure_) return Fail(D2DERR_WRONG_STATE);
    if (!Finite(point)) Fail(E_INVALIDARG);
    figures_.back().points.push_back(point);
}

void GeometrySink::EndFigure(D2D1_FIGURE_END figureEnd) {
    if (closed_ || !inFigure_) return Fail(D2DERR_WRONG_STATE);
    figures_.back().closed = figureEnd == D2D1_FIGURE_END_CLOSED;
    inFigure_ = false;
}

HRESULT GeometrySink::Close() {
    if (closed_) return D2DERR_WRONG_STATE;
    // A figure left open is an error, yet the sink still closes and moves the geometry to Failed.
    if (inFigure_) Fail(D2DERR_WRONG_STATE);
    closed_ = true;
    geometry_->Finish(std::move(figures_), SUCCEEDED(error_));
    return error_;
}

} // namespace platform::d2d

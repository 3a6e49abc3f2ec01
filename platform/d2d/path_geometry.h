// ID2D1PathGeometry and the sink that fills it. Internal to the layer.
//
// States of a geometry, each transition named by the call that makes it:
//
//     empty --Open--> open --sink Close (all calls in order)--> closed
//                       \--sink Close (a call out of order)--> failed
//
// Only a closed geometry is drawn; Open answers D2DERR_WRONG_STATE in every state but empty.
#pragma once

#include <vector>

#include "platform/d2d/com_object.h"
#include "platform/d2d/d2d1.h"

namespace platform::d2d {

struct PathFigure {
    std::vector<D2D1_POINT_2F> points; // the start point first
    bool filled = true;
    bool closed = false;
};

class PathGeometry final : public ComObject<ID2D1PathGeometry> {
public:
    enum class State { Empty, Open, Closed, Failed };

    HRESULT STDMETHODCALLTYPE Open(ID2D1GeometrySink** geometrySink) override;

    State GetState() const { return state_; }
    const std::vector<PathFigure>& Figures() const { return figures_; }
    // From the sink's Close.
    void Finish(std::vector<PathFigure> figures, bool ok);

private:
    ~PathGeometry() override = default;

    State state_ = State::Empty;
    std::vector<PathFigure> figures_;
};

class GeometrySink final : public ComObject<ID2D1GeometrySink> {
public:
    explicit GeometrySink(PathGeometry* geometry);

    void STDMETHODCALLTYPE BeginFigure(D2D1_POINT_2F startPoint, D2D1_FIGURE_BEGIN figureBegin) override;
    void STDMETHODCALLTYPE AddLines(const D2D1_POINT_2F* points, UINT32 pointsCount) override;
    void STDMETHODCALLTYPE AddLine(D2D1_POINT_2F point) override;
    void STDMETHODCALLTYPE EndFigure(D2D1_FIGURE_END figureEnd) override;
    HRESULT STDMETHODCALLTYPE Close() override;

private:
    ~GeometrySink() override = default;
    void Fail(HRESULT hr);

    ComRef<PathGeometry> geometry_;
    std::vector<PathFigure> figures_;
    bool inFigure_ = false;
    bool closed_ = false;
    HRESULT error_ = S_OK;
};

} // namespace platform::d2d

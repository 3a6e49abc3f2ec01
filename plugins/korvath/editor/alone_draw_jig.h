// AloneDrawJig: the preview of the free-drawing tool (自由画): the polyline drawn so far with a
// rubber point at the cursor, each segment's length beside it and the bar specification.
#pragma once

#include <vector>

#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace korvath {

class AloneDrawJig final : public sys::QuickDraw::DrawJig {
public:
    // Points closer than this to the last fixed point are not taken.
    static constexpr double kMinimumSpacing = 5.0;

    AloneDrawJig(const sys::Point2d& start, const RebarSpecN& barSpec);

    // The last fixed point, the one before the rubber point.
    const sys::Point2d* BasePoint() override;
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld, const POINT& cursorPixel) override;

    // With Shift held, onto the horizontal or the vertical through the last fixed point.
    sys::Point2d Orthogonal(const sys::Point2d& point) const;
    // Fixes the rubber point at the point and starts a new one there; false (nothing
    // changes) for a point within the minimum spacing of the last fixed point.
    bool AddPoint(const sys::Point2d& point);
    // The fixed points, the rubber point left out.
    std::vector<sys::Point2d> FixedPoints() const;

    std::vector<sys::Point2d> points;
    RebarSpecN spec;
    // Whether Shift is held; the command's thread asks the keyboard.
    bool (*shiftHeld)() = nullptr;
};

} // namespace korvath

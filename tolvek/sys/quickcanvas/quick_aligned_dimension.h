// sys::QuickAlignedDimension: a dimension placed on a quick canvas by three points, the two it
// measures and one on its dimension line, drawn in the canvas's dimension style.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_shape.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"

namespace sys {

class QuickAlignedDimension final : public QuickDraw::IShape {
public:
    QuickAlignedDimension() = default;
    QuickAlignedDimension(const Point2d& first, const Point2d& second, const Point2d& onLine)
        : p1(first), p2(second), through(onLine) {}

    IShape* Clone(IShape* target) override;
    void Draw(QuickDraw::IRender* renderer, bool highlighted) override;

    Point2d p1;
    Point2d p2;
    Point2d through;
    QuickDimension style;
};

// The preview while the third point is asked: the dimension through the cursor.
class QuickAlignedDimensionJig final : public QuickDraw::DrawJig {
public:
    QuickAlignedDimensionJig(const Point2d& first, const Point2d& second) : dimension(first, second, second) {}
    const Point2d* BasePoint() override { return &dimension.p2; }
    void Draw(QuickDraw::IRender* renderer, const Point2d& cursorWorld, const POINT& cursorPixel) override;

    QuickAlignedDimension dimension;
};

} // namespace sys

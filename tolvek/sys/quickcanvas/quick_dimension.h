// sys::QuickDimension: the style of a linear dimension that sketch items draw, and its aligned
// and rotated drawings.
#pragma once

#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quickcanvas/backwards_direction.h"

namespace sys {

class QuickDimension {
public:
    // Parallel to p1–p2, its dimension line through `through`.
    void DrawAligned(QuickDraw::IRender* renderer, const Point2d& p1, const Point2d& p2, const Point2d& through);
    // Measured along (cos angle, sin angle), its dimension line through `through`.
    void DrawRotated(QuickDraw::IRender* renderer, const Point2d& p1, const Point2d& p2, const Point2d& through,
                     double angle);
    // Parallel to p1–p2, its dimension line `offset` to the left of the direction in which the
    // text reads (to the right for a negative offset).
    void DrawOffset(QuickDraw::IRender* renderer, const Point2d& p1, const Point2d& p2, double offset);
    void DrawLines(QuickDraw::IRender* renderer, const Point2d& dir, const Point2d& pa, const Point2d& pb,
                   const Point2d& a, const Point2d& b, double gap, double side);
    void DrawText(QuickDraw::IRender* renderer, const Point2d& anchor, double angle, double value);
    // The text written for a measured value.
    std::wstring Text(double value) const;

    double pointGap = 100.0;
    double overshoot = 100.0;
    double tickSize = 100.0;
    std::wstring textFormat; // "<>" stands for the value; empty: the value alone
    double textHeight = 100.0;
    double textGap = 20.0;
    int color = 0; // 0xRRGGBB; 0 keeps the renderer's colour
    double valueScale = 1.0;
};

} // namespace sys

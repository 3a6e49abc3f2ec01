// An aligned dimension between two picked points on the quick sketch canvas, its line a fixed
// number of pixels off the measured points (as the canvas stood when the item was made).
#pragma once

#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_shape.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"

namespace sketchplugin {

class DimensionItem final : public sys::QuickDraw::IShape {
public:
    // Sizes are given in pixels and kept in world units of the canvas's present scale.
    DimensionItem(const sys::Point2d& from, const sys::Point2d& to, double pixelSize);

    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;

    sys::Point2d p1;
    sys::Point2d p2;
    sys::Point2d through;
    sys::QuickDimension style;
};

} // namespace sketchplugin

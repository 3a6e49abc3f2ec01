// RebarShapeJig: the drag preview of a bar row while the explode and copy commands ask where
// the new row goes: a white copy of the row that follows the cursor up and down (never above
// the editor's top for bar rows) and keeps its place along the beam.
#pragma once

#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace korvath {

class RebarShapeJig final : public sys::QuickDraw::DrawJig {
public:
    explicit RebarShapeJig(QuickRebarRowShape& row);

    const sys::Point2d* BasePoint() override { return nullptr; }
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld, const POINT& cursorPixel) override;

    // The height the copy is drawn at for a cursor at that height.
    static double PreviewHeight(double cursorY);

    // Laid out at height 0, so that the drawing moves it to the cursor's.
    QuickRebarRowShape copy;
};

} // namespace korvath

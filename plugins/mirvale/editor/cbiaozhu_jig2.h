// The preview of the stair editor's measure ("标注") after its two points: a dimension of the
// two points through the cursor, upright when the cursor lies beside their box, level when it
// lies above or below it, else along the two points. Nothing it draws is kept.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace mirvale {

class CBiaoZhu_Jig2 final : public sys::QuickDraw::DrawJig {
public:
    CBiaoZhu_Jig2(const sys::Point2d& a, const sys::Point2d& b) : first(a), second(b) {}
    const sys::Point2d* BasePoint() override { return nullptr; }
    void Draw(sys::QuickDraw::IRender* render, const sys::Point2d& cursor, const POINT& pixel) override;

    sys::Point2d first;
    sys::Point2d second;
};

// The measure on the editor's canvas, run on its command thread: "指定第1点", "指定第2点" with
// a rubber line, "指定第3点" with the preview.
void CmdMeasure(sys::QuickDraw* canvas);

} // namespace mirvale

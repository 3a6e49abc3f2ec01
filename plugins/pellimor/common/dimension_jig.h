// CBiaoZhu_Jig: the drag preview of a dimension between two fixed points: vertical when the
// cursor is beside their box, horizontal when it is above or below, else aligned with them.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_action.h"

namespace pellimor {

class CBiaoZhu_Jig final : public sys::QuickDraw::DrawJig {
public:
    CBiaoZhu_Jig(const sys::Point2d& p1, const sys::Point2d& p2) : p1_(p1), p2_(p2) {}

    const sys::Point2d* BasePoint() override { return nullptr; }
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursor, const POINT& pixel) override;

private:
    sys::Point2d p1_;
    sys::Point2d p2_;
};

} // namespace pellimor

// CShiYiTu: the canvas of the connection schematic window. It holds the floors the schematics
// rise through and draws their grid under the shapes; changeCount is the net number of
// changes the window asks about on closing.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

class Zhu_LjSyt;

class CShiYiTu : public sys::QuickDraw {
public:
    std::vector<SchematicFloor> floors;
    std::int32_t depth = 500; // the anchorage drawn below the first floor
    std::int32_t changeCount = 0;

    void DrawUnder(IRender* renderer, bool measuring) override;
    // World x of the left and right client edges; 0 and 0 without a window.
    void ClientEdges(double* left, double* right);
};

// The schematic being placed follows the cursor sideways.
class CShiYi_Jig final : public sys::QuickDraw::DrawJig {
public:
    CShiYi_Jig(CShiYiTu* canvas, Zhu_LjSyt* shape) : canvas_(canvas), shape_(shape) {}
    const sys::Point2d* BasePoint() override { return nullptr; }
    void Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursor, const POINT& pixel) override;

private:
    CShiYiTu* canvas_;
    Zhu_LjSyt* shape_;
};

} // namespace pellimor

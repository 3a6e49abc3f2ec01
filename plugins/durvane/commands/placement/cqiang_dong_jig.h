// CQiangDong_Jig: the preview of rectangular opening symbols along a wall: the points come in
// pairs (an opening's start and end), each pair a box 200 mm wide with its diagonals, and an
// odd last point a box to the cursor.
#pragma once

#include <vector>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

class CQiangDong_Jig final : public sys::DrawJig {
public:
    // The last point, true only while an opening waits for its end (an odd count).
    bool GetBasePoint(sys::Point3d& out) override;
    bool GetSecondBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    std::vector<sys::Point2d> points;
    // The box to the cursor without its diagonals.
    bool outlineOnly = false;
};

} // namespace durvane

// CWaterStop_Jig: the preview of a water-stop plate being placed: the points picked so far and
// a rubber point that follows the cursor, drawn as one white line.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

class CWaterStop_Jig final : public sys::DrawJig {
public:
    explicit CWaterStop_Jig(std::int32_t lineWidth) : lineWidth(lineWidth) {}

    // The point before the rubber point, once a point is picked.
    bool GetBasePoint(sys::Point3d& out) override;
    // The rubber point moves to the cursor; then every point as one open line.
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    // The picked point is fixed (in the rubber point's place, when there is one) and a new
    // rubber point follows it.
    void AddPoint(const sys::Point2d& picked);
    void SetRubberPoint(const sys::Point2d& point);

    std::vector<sys::Point2d> points;
    std::int32_t lineWidth = 20;
    std::int32_t rubberIndex = 0; // 0 before the first pick
};

} // namespace durvane

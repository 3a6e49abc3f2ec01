// ZrdRoofDiJin::RoofDiJig: the preview of a bottom-bar panel's outline while it is picked,
// either a region of the offered panels under the cursor, or a rectangle (two points) or a
// polygon clicked point by point.
#pragma once

#include <vector>

#include "plugins/korvath/roof/zrd_roof_di_jin.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class ZrdRoofDiJin::RoofDiJig final : public sys::DrawJig {
public:
    // With regions: the region mode; none: the polygon mode, whose points the command fills
    // and extends (the last one follows the cursor).
    explicit RoofDiJig(const std::vector<std::vector<sys::Point2d>>* regions = nullptr) : regions_(regions) {}

    std::vector<sys::Point2d> points;

    bool GetBasePoint(sys::Point3d& out) override;
    bool GetSecondBasePoint(sys::Point3d&) override { return false; }
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    // The first region strictly holding the point is copied into the points.
    bool PickRegion(const sys::Point2d& p);
    // The outline the picks make, counter-clockwise; false when they make none.
    bool Finish(std::vector<sys::Point2d>* outline);

private:
    const std::vector<std::vector<sys::Point2d>>* regions_;
};

// Counter-clockwise (positive area) order.
void OrientCounterClockwise(std::vector<sys::Point2d>* polygon);

} // namespace korvath

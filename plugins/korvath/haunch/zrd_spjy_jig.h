// ZrdSPJY::ZrdSPJYJig: the preview of a haunch outline while its points are picked: the
// outline so far and the cursor, a wide line for two points, a half-transparent polygon for
// more.
#pragma once

#include "plugins/korvath/haunch/zrd_spjy.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class ZrdSPJY::ZrdSPJYJig final : public sys::DrawJig {
public:
    // Points closer than these to the last point, or to any point, add nothing.
    static constexpr double kMinStep = 30.0;
    static constexpr double kMinSeparation = 5.0;

    // The haunch belongs to the command; its outline collects the points.
    explicit ZrdSPJYJig(ZrdSPJY& haunch) : haunch_(haunch) {}

    void AddPoint(const sys::Point2d& point);
    bool CanClose() const { return haunch_.outline.size() > 2; }
    // The last outline point.
    bool GetBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

private:
    ZrdSPJY& haunch_;
};

} // namespace korvath

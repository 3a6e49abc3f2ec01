// The preview of the command that draws a field of added raft bars: the user gives the bar's
// start and end, then the start and end of the range the bars spread over; the jig keeps the
// accepted points and draws the bar line and, once the range has begun, the rectangle the
// bars will fill.
#pragma once

#include <vector>

#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

class ZrdAddRebar::AddJig final : public sys::DrawJig {
public:
    void AddPoint(const sys::Point2d& point) { points.push_back(point); }
    // The last point while an odd number is held (the editor's rubber line starts there).
    bool GetBasePoint(sys::Point3d& out) override;
    bool GetSecondBasePoint(sys::Point3d&) override { return false; }
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    // Bar start, bar end, range start, range end.
    std::vector<sys::Point2d> points;
};

} // namespace nostrel

// ArcPickJig: the preview of an arc span between two picked points through the cursor, or
// the straight span while the cursor lies in line with them.
#pragma once

#include "tolvek/sys/document/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class ArcPickJig final : public sys::DrawJig {
public:
    ArcPickJig(const sys::Point2d& start, const sys::Point2d& end) : start(start), end(end) {}

    // The picked arc itself, not the beam's centre line half a width inside it.
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    sys::Point2d start;
    sys::Point2d end;
};

} // namespace korvath

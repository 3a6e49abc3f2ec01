// sys::ModifyAlignJig: the preview of "Align": the target line, drawn red across the view.
#pragma once

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class ModifyAlignJig final : public DrawJig {
public:
    ModifyAlignJig(const Point2d& start, const Point2d& end) : ends_{start, end} {}
    // Red, the two ends as an open polyline of width -3, which the sink draws as a
    // construction line across the whole view.
    void Draw(const JigCursor& cursor, WorldDraw* draw) override;

private:
    Point2d ends_[2];
};

} // namespace sys

// RectJig: the preview of a range dragged from its first corner: a translucent box, blue
// when dragged to the right of the corner, green otherwise, with a white border.
#pragma once

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace gravik {

class RectJig final : public sys::DrawJig {
public:
    explicit RectJig(const sys::Point2d& base) : base_(base) {}
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

private:
    sys::Point2d base_;
};

} // namespace gravik

// sys::RectDrawJig: the preview of a box from a fixed first corner to the cursor (the print
// range prompt). No rubber line; drawn in the sink's current colour.
#pragma once

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class RectDrawJig : public DrawJig {
public:
    explicit RectDrawJig(const Point2d& firstCorner) : firstCorner(firstCorner) {}
    ~RectDrawJig() = default;

    // The four edges of the box of the first corner and the cursor, corner 0 to 1, 1 to 2,
    // 2 to 3, 3 to 0.
    void Draw(const JigCursor& cursor, WorldDraw* draw) override;

    Point2d firstCorner;
};

} // namespace sys

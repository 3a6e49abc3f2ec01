// The preview while the second corner of a stair is picked: the stair, refitted to the first
// corner and the cursor, drawn at the cursor.
#pragma once

#include <cstdint>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace mirvale {

class CMirvale;

class CLT_Jig final : public sys::DrawJig {
public:
    explicit CLT_Jig(CMirvale* placed) : stair(placed) {}

    // Nothing until the first corner is set.
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    sys::Point2d firstCorner{0.0, 0.0};
    std::int32_t cornerSet = 0;
    bool runAlongX = false;
    bool swapEnds = false;
    CMirvale* stair = nullptr; // not owned
};

} // namespace mirvale

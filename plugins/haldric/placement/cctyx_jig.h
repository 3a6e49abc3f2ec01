// CCTYX_Jig: the preview while the outline of an irregular cap is clicked point by point: a
// white line from the first point to the cursor, then the closed outline through the points
// and the cursor, filled as caps are filled in plan. The jig does not own the record.
#pragma once

#include "tolvek/sys/document/jig/draw_jig.h"

namespace haldric {

struct CT_YX_Data;

class CCTYX_Jig final : public sys::DrawJig {
public:
    CCTYX_Jig() = default;

    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    CT_YX_Data* record = nullptr;
};

} // namespace haldric

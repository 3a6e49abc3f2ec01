// CQiangHu_Jig: the preview of one edge bent into an arc through the cursor, snapped to
// quarter circles, as wide as the wall or column-wall it belongs to.
#pragma once

#include <cstdint>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

class CQiangHu_Jig final : public sys::DrawJig {
public:
    // The vertices' bulges are kept but never drawn.
    CQiangHu_Jig(std::int32_t thickness, const sys::PolyVertex& start, const sys::PolyVertex& end)
        : start(start), end(end), thickness(thickness) {}

    bool GetBasePoint(sys::Point3d& out) override;
    bool GetSecondBasePoint(sys::Point3d& out) override;
    // Nothing while the cursor lies on the line through the two vertices.
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    sys::PolyVertex start;
    sys::PolyVertex end;
    std::int32_t thickness = 0;
};

} // namespace durvane

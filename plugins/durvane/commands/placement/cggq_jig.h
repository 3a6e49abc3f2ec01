// CGGQ_Jig: the preview of a column-wall's outline being drawn: a line or, for a single point
// marked as a centre (bulge 1), a circle to the cursor; from two points on, the closed outline
// through the cursor, filled with the walls' transparency.
#pragma once

#include <vector>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

class CGGQ_Jig final : public sys::DrawJig {
public:
    // The last point, when there is one.
    bool GetBasePoint(sys::Point3d& out) override;
    // The first point from three points on: the rubber line back to the start.
    bool GetSecondBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    std::vector<sys::PolyVertex> points;
};

} // namespace durvane

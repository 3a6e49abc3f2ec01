// CPDB_Jig: the preview while a ramp's outline is clicked: a white line to the cursor, then
// the closed outline through the points and the cursor, translucent white; while the end of
// an arc is asked for, the arc through the point on it to the cursor.
#pragma once

#include <vector>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace haldric {

class CPDB_Jig : public sys::DrawJig {
public:
    bool GetBasePoint(sys::Point3d& out) override;
    bool GetSecondBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    // The points with the arc the cursor closes, or only the points when no arc is asked
    // for; false when that arc is not drawn (collinear, near its point, or too wide).
    bool PreviewVertices(const sys::Point2d& cursor, std::vector<sys::PolyVertex>& out) const;

    std::vector<sys::PolyVertex> points;
    int arcMode = -1; // 0 while an arc's end point is asked for
    sys::Point2d arcPoint;
};

} // namespace haldric

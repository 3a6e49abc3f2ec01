// CQiang_Jig: the preview of a straight wall being drawn point by point: a band of the wall's
// thickness along the fixed points and the point under the cursor, beside or centred on the
// picked line, with a marker strip along the face away from that line for walls whose two
// faces differ. The placing command fills the points between prompts; the view draws it.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

class CQiang_Jig final : public sys::DrawJig {
public:
    // How the wall lies against the picked line, seen along the picking direction.
    static constexpr int kRight = 0;
    static constexpr int kCentred = 1;
    static constexpr int kLeft = 2;

    CQiang_Jig(std::int32_t thickness, bool asymmetric) : thickness(thickness), asymmetric(asymmetric) {}

    // A point 10 mm or more from the last fixed one becomes fixed (a closer one is ignored);
    // the list then ends with a moving point equal to it.
    void AddPoint(const sys::Point2d& point);
    // The moving point follows the cursor.
    void UpdateCursor(const sys::Point3d& cursor);
    // The space bar's turn: right, centred, left, right again.
    void NextAlignment() { alignment = (alignment + 1) % 3; }

    bool GetBasePoint(sys::Point3d& out) override;
    bool GetSecondBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    // The fixed points followed by at most one moving point.
    std::vector<sys::PolyVertex> points;
    std::int32_t thickness = 0;
    std::int32_t fixedCount = 0;
    bool asymmetric = false;
    int alignment = kCentred;
};

} // namespace durvane

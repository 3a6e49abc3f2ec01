// ZrdShapeBasic::ZrdShapeBasicJig: the preview of a strip footing drawn along a picked line.
// It draws the footing from the picked start to the cursor, lets the user choose which
// line of the section lies on the picked line (the axis, an outer edge or a face of the
// stem), and on the end point checks the length and moves the footing onto that line.
#pragma once

#include <cstdint>

#include "plugins/korvath/stripfooting/zrd_shape_basic.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class ZrdShapeBasic::ZrdShapeBasicJig final : public sys::DrawJig {
public:
    // 0 the axis; 1 to 4 the section lines from the left outer edge (the W3 side) to the
    // right one (the W1 side).
    static constexpr int kAnchorCount = 5;
    // A footing shorter than this is refused.
    static constexpr double kMinLength = 100.0;

    // The footing belongs to the command and stays out of the database while placed.
    explicit ZrdShapeBasicJig(ZrdShapeBasic* footingValue) : footing(footingValue) {}

    bool GetBasePoint(sys::Point3d& out) override;
    bool GetSecondBasePoint(sys::Point3d&) override { return false; }
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    // The first point is the start, the second the end; later ones are ignored.
    void AddPoint(const sys::Point2d& point);
    // 1, 2, 3, 4, 0, 1, ...
    void NextAnchor();
    // True when the footing may be added; it then lies on the picked line.
    bool Finish();

    std::int32_t anchor = 1;
    ZrdShapeBasic* footing = nullptr;
    std::int32_t pointCount = 0;

private:
    // The shift that puts the chosen section line on the picked line.
    sys::Point2d AnchorShift() const;
};

} // namespace korvath

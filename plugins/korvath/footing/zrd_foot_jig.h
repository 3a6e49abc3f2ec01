// ZrdFoot::ZrdFootJig: the preview of a footing being placed. Mode 0 takes two opposite
// corners of an axis-parallel footing, mode 1 one side by two points and the width by a
// third, mode 2 one insertion point (a corner or the centre of the footing lands on it),
// optionally followed by a rotation. Finish applies the final geometry and refuses a footing
// too small or lying within an existing one.
#pragma once

#include <cstdint>

#include "plugins/korvath/footing/zrd_foot.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class ZrdFoot::ZrdFootJig final : public sys::DrawJig {
public:
    static constexpr int kTwoCorners = 0;
    static constexpr int kThreePoints = 1;
    static constexpr int kInsertionPoint = 2;
    // The insertion point choices: the base corner, the corners P1, P2, P3, the centre.
    static constexpr int kInsertionChoices = 5;
    // A placed footing's length and width must both exceed this.
    static constexpr double kMinSide = 100.0;

    // The footing belongs to the command and stays out of the database while placed.
    ZrdFootJig(int mode, ZrdFoot* footing) : mode(mode), footing(footing) {}

    // In mode 1 after an odd number of points: the last point.
    bool GetBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    // Mode 2 moves the footing's base corner to the point; other modes keep it (four at most).
    void AddPoint(const sys::Point2d& point);
    // The next insertion choice, round after the centre.
    void NextBasePoint();
    // The base corner that puts the chosen insertion point of the footing on the point.
    void BasePointOffset(sys::Point3d& point) const;
    // Applies the final geometry; true when the footing may be added. Clears the points and
    // the rotation step either way.
    bool Finish();

    bool rotate = false;
    sys::Point2d lastPoint;
    std::int32_t insertion = 0;
    sys::Point2d points[4];
    std::int32_t mode = kTwoCorners;
    ZrdFoot* footing = nullptr;
    std::int32_t count = 0;

private:
    void SetCornersFrom(const sys::Point2d& a, const sys::Point2d& b, double grow);
    bool LiesWithinAnExistingFooting() const;
};

} // namespace korvath

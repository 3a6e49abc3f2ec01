// ZrdPile::ZrdPileJig: the preview of a pile cap being placed. Mode 0 takes two opposite
// corners, mode 1 one side by two points and the width by a third, mode 2 one insertion
// point (a corner or the centre of the cap lands on it), optionally followed by a rotation.
// Finish applies the final geometry and refuses a cap too small or lying within an
// existing cap.
#pragma once

#include <cstdint>

#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class ZrdPile::ZrdPileJig final : public sys::DrawJig {
public:
    static constexpr int kTwoCorners = 0;
    static constexpr int kThreePoints = 1;
    static constexpr int kInsertionPoint = 2;
    static constexpr int kInsertionChoices = 5;
    // A placed cap's length and width must both exceed this.
    static constexpr double kMinSide = 100.0;

    // The cap belongs to the command and stays out of the database while placed.
    ZrdPileJig(int mode, ZrdPile* cap) : mode(mode), cap(cap) {}

    // In mode 1 after an odd number of points: the last point.
    bool GetBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    void AddPoint(const sys::Point2d& point);
    void NextBasePoint();
    // The vector from the chosen insertion point back to the cap's reference corner.
    sys::Point3d BasePointOffset() const;
    bool Finish();

    bool rotating = false;
    sys::Point2d lastPoint;
    std::int32_t basePoint = 0;
    sys::Point2d points[4];
    std::int32_t mode = kTwoCorners;
    ZrdPile* cap = nullptr;
    std::int32_t clicks = 0;
};

} // namespace korvath

// ZrdPileCage::ZrdPileCageJig: the preview of a cage being placed: by two opposite corners
// (mode 0) or at an insertion point (mode 2), optionally turned with the cursor. Finish
// refuses a two-corner cage of 100 mm or less in length or width, and a cage lying within
// an existing cage.
#pragma once

#include <cstdint>

#include "plugins/korvath/pilecaps/zrd_pile_cage.h"
#include "tolvek/sys/document/jig/draw_jig.h"

namespace korvath {

class ZrdPileCage::ZrdPileCageJig final : public sys::DrawJig {
public:
    static constexpr int kTwoCorners = 0;
    static constexpr int kInsertionPoint = 2;
    static constexpr int kInsertionChoices = 5;
    static constexpr double kMinSide = 100.0;

    ZrdPileCageJig(int mode, ZrdPileCage* cage) : mode(mode), cage(cage) {}

    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;
    void AddPoint(const sys::Point2d& point);
    void NextBasePoint();
    // o moved from the chosen insertion point back to the reference corner.
    void BasePointOffset(sys::Point3d& o) const;
    bool Finish();

    bool rotating = false;
    sys::Point2d lastPoint;
    std::int32_t basePoint = 0;
    sys::Point2d points[4];
    std::int32_t mode = kTwoCorners;
    ZrdPileCage* cage = nullptr;
    std::int32_t clicks = 0;
};

} // namespace korvath

// ZrdRoof::ZrdRoofJig: the preview of a roof while its corners are picked. The roof's
// outline holds the fixed corners and one moving entry that follows the cursor; the first
// three corners fix the plane, every later one lies on it.
#pragma once

#include "plugins/korvath/roof/zrd_roof.h"
#include "tolvek/sys/document/jig/draw_jig.h"

namespace korvath {

class ZrdRoof::ZrdRoofJig final : public sys::DrawJig {
public:
    // A click this close to a fixed corner on both axes is ignored.
    static constexpr double kSameCorner = 2.0;

    // The roof belongs to the command.
    explicit ZrdRoofJig(ZrdRoof& roof) : roof_(roof) {}

    // The last fixed corner, for the prompt's rubber line; false while nothing is placed.
    bool GetBasePoint(sys::Point3d& out) override;
    bool GetSecondBasePoint(sys::Point3d&) override { return false; }
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    // The fixed corners (0 before the first).
    int FixedCount() const;
    // Places a corner at the height given (roof frame); from the fourth on the plane's
    // height replaces it.
    void AddPoint(const sys::Point2d& p, int height);
    // Ends the drawing: the moving entry removed, the outline ordered counter-clockwise and
    // the normal turned up. False, the roof unusable, with fewer than three fixed corners or
    // when the first three lie on one line in plan (the plane would have no height).
    bool Finish();

private:
    ZrdRoof& roof_;
};

} // namespace korvath

// CGuiJi_Jig: the preview while a ramp's slope line is clicked: the ramp found under the
// cursor at the second point shown green, then the line through the points to the cursor in
// blue; while the end of an arc is asked for, only that arc.
#pragma once

#include "plugins/haldric/ramp/cpdb_jig.h"

namespace haldric {

class CPaoDao_GouJian;

class CGuiJi_Jig final : public CPDB_Jig {
public:
    bool GetSecondBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;
    // The first ramp of the current floor that holds the point, or one of the four points
    // 200 mm away diagonally.
    static CPaoDao_GouJian* FindRampAt(const sys::Point2d& point);

    CPaoDao_GouJian* foundRamp = nullptr;
};

} // namespace haldric

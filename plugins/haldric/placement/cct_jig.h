// CCT_Jig: the cap that hangs at the cursor while a placement command waits for a point. In
// state 0 the cap follows the cursor by its base point (the space bar moves the base point
// around the outline through `counter`); in state 1 a first point is fixed and the cap turns
// towards the cursor, or, a hexagonal cap with counter 5, is sized by the two opposite corners.
// The jig does not own the cap.
#pragma once

#include <cstdint>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace haldric {

class CCTLBX_GouJian;
class CCTSZ_GouJian;

class CCT_Jig final : public sys::DrawJig {
public:
    // The base-point counter of the corner construction.
    static constexpr std::int32_t kCornerCounter = 5;

    CCT_Jig() = default;

    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;
    // Adds the base-point offset to the point's x and y in place (unrotated: the cap follows
    // the cursor at angle 0) and returns a copy.
    sys::Point3d ApplyBasePoint(sys::Point3d& point) const;
    // The hexagon through its corner P5 at start and the opposite corner P2 at end: false, and
    // nothing changed, for corners closer than 100 mm.
    static bool SizeByCorners(CCTLBX_GouJian& cap, sys::Point2d start, sys::Point2d end);

    std::int32_t counter = 0;
    std::int32_t state = 0;
    sys::Point2d start;
    CCTSZ_GouJian* threePileCap = nullptr;
    CCTLBX_GouJian* hexCap = nullptr;
};

} // namespace haldric

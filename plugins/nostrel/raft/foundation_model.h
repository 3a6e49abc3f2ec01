// What the member solids of the foundation model share: the model's member records, the
// solids cut away under a member, the build settings (for laying bars the faces move in by
// the covers) and the contact faces the slope edges record in that mode.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

class ZrdBase;
class ZrdDJ;

// A member of the foundation model as the pier, pit and slope-edge solids read it.
struct FoundationModelMember {
    ZrdBase* member = nullptr;
    sys::Bound2d box;
    int bottom = 0; // absolute, mm
    int top = 0;
    std::vector<sys::Point2d> outline;
    bool insideHost = true;
};

// The solids to take away from a piece under a member, by the member's index. Each solid's
// faces carry the member that made it, so the map also tells which raft was cut from which.
using CutSolidMap = std::map<int, std::vector<const sys::Solid2*>>;

// True when one of the solids listed under member index b was made by member r.
bool ListedUnder(const CutSolidMap& cuts, int b, const ZrdBase* r);

// How the model is built. For laying bars (forRebar) the covers hold the project's foundation
// covers: [0] the top face's (entry 1), [1] and [2] the bottom face's (entry 0), which the
// solids use as the side cover (a pit's face offset) and the bottom cover (a pit's level
// adjustment). Otherwise all 0.
struct FoundationModelSettings {
    bool forRebar = false;
    int covers[3] = {0, 0, 0};
};

// A vertical contact of a slope edge with a member beside it, recorded when the model is
// built for laying bars.
struct ContactFace {
    sys::Point2d p0, p1, p2, p3;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    const ZrdDJ* slopeEdge = nullptr;
    const ZrdBase* other = nullptr;
    const ZrdBase* host = nullptr;
};

} // namespace nostrel

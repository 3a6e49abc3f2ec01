// The concrete solid of a column pier in the foundation model: the raft it hangs under, the
// frustum from the pier's bottom up to that raft's bottom, the pieces that reach up to other
// members above it, clipped to the host where the pier sticks out of it, less the model's
// cut solids of those members.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

class ZrdBase;
class ZrdZD;

// A member of the foundation model as the pier and pit solids read it.
struct FoundationModelMember {
    ZrdBase* member = nullptr;
    sys::Bound2d box;
    int bottom = 0; // absolute, mm
    int top = 0;
    std::vector<sys::Point2d> outline;
    bool insideHost = true;
};

// The solids to take away from a piece under a member, by the member's index.
using CutSolidMap = std::map<int, std::vector<const sys::Solid2*>>;

// The index of the member the pier hangs under, or -1.
int FindPierHost(const ZrdZD& pier, const FoundationModelMember& record,
                 const std::vector<FoundationModelMember>& members);
// The pier's solid under the host (the floor's elevation when host is -1). The host's own
// piece is built into second as well.
// STUB: the model for laying bars (the faces moved in by the covers, the second solids of
// the other pieces) comes with the foundation model's bar mode (not built yet).
std::unique_ptr<sys::Solid2> BuildPierSolid(const ZrdZD& pier, FoundationModelMember& record,
                                            const std::vector<FoundationModelMember>& members, int host,
                                            const CutSolidMap& cuts, int floorElevation, sys::Solid2* second);

} // namespace nostrel

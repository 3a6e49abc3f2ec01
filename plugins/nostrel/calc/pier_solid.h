// The concrete solid of a column pier in the foundation model: the raft it hangs under, the
// frustum from the pier's bottom up to that raft's bottom, the pieces that reach up to other
// members above it, clipped to the host where the pier sticks out of it, less the model's
// cut solids of those members.
#pragma once

#include <memory>
#include <vector>

#include "plugins/nostrel/raft/foundation_model.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

class ZrdBase;
class ZrdZD;

// The index of the member the pier hangs under, or -1.
int FindPierHost(const ZrdZD& pier, const FoundationModelMember& record,
                 const std::vector<FoundationModelMember>& members);
// The pier's solid under the host (the floor's elevation when host is -1). The host's own
// piece is built into second as well; for laying bars also the pieces under the other
// members, and every sloped face moves in by the side cover, the bottom up by the pier's
// cover and each piece's top down to its member's bottom plus the bottom cover.
std::unique_ptr<sys::Solid2> BuildPierSolid(const ZrdZD& pier, FoundationModelMember& record,
                                            const std::vector<FoundationModelMember>& members, int host,
                                            const CutSolidMap& cuts, int floorElevation, sys::Solid2* second,
                                            const FoundationModelSettings& settings = {});

} // namespace nostrel

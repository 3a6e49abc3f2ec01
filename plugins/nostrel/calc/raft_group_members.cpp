#include <memory>
#include <vector>

#include "plugins/nostrel/calc/calculation_solids.h"
#include "plugins/nostrel/calc/pier_solid.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace nostrel {

std::vector<FoundationModelMember> RaftGroup::RaftModelMembers() const {
    std::vector<FoundationModelMember> hosts;
    for (const FoundationShape* r : rafts)
        hosts.push_back(ModelMemberOf(*r));
    return hosts;
}

std::vector<std::unique_ptr<sys::Solid2>>
RaftGroup::BuildPierSolids(const std::vector<FoundationModelMember>& hosts, const CutSolidMap& cutMap,
                           int floorElevation) const {
    std::vector<std::unique_ptr<sys::Solid2>> solids;
    for (const FoundationShape* s : piers) {
        const auto& pier = *static_cast<const ZrdZD*>(s->member);
        std::vector<FoundationModelMember> members = hosts;
        members.push_back(ModelMemberOf(*s));
        members.back().box = sys::Bound2d();
        pier.GetProperty(2, &members.back().box); // the top of its slopes
        const int i = FindPierHost(pier, members.back(), members);
        solids.push_back(BuildPierSolid(pier, members.back(), members, i, cutMap, floorElevation, nullptr));
    }
    return solids;
}

} // namespace nostrel

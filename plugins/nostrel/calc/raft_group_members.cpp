/*
 * Builds the pieces of a raft group from which its model and its quantity solid both start. The
 * rafts become a host list in the order of rafts; each pier or pit is then appended to its own
 * copy of that list, its host is looked up there, and its solid is built against the host found.
 * The hosts passed in must come from RaftModelMembers of the same, unchanged group.
 */
#include <memory>
#include <vector>

#include "plugins/nostrel/calc/calculation_solids.h"
#include "plugins/nostrel/calc/pier_solid.h"
#include "plugins/nostrel/calc/pit_solid.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/raft/zrd_catch.h"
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
        // Drops the box ModelMemberOf supplied, so that the host search works with the one
        // property 2 yields.
        members.back().box = sys::Bound2d();
        pier.GetProperty(2, &members.back().box); // the top of its slopes
        const int i = FindPierHost(pier, members.back(), members);
        solids.push_back(BuildPierSolid(pier, members.back(), members, i, cutMap, floorElevation, nullptr));
    }
    return solids;
}

std::vector<PitSolidAndCavity> RaftGroup::BuildPitSolids(const std::vector<FoundationModelMember>& hosts,
                                                         const CutSolidMap& cutMap, int floorElevation) const {
    std::vector<PitSolidAndCavity> solids;
    for (const FoundationShape* s : pits) {
        const auto& pit = *static_cast<const ZrdCatch*>(s->member);
        std::vector<FoundationModelMember> members = hosts;
        members.push_back(ModelMemberOf(*s));
        int top = 0;
        const int i = FindPitHostRaft(members.back(), members, &top, cutMap);
        // The entry is added whether or not a host was found, which keeps the result parallel to
        // pits.
        PitSolidAndCavity& made = solids.emplace_back();
        made.solid = BuildPitSolid(pit, members.back(), members, i, cutMap, floorElevation);
        // The hosts stand first in members, so a host index is valid for rafts too; with -1 the
        // cavity stays null.
        if (i != -1)
            made.cavity = std::make_unique<sys::Solid2>(
                BuildPitCutPrism(pit, members.back(), top, rafts[static_cast<std::size_t>(i)]->top));
    }
    return solids;
}

} // namespace nostrel

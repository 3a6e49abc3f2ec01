// The working record of one raft group in the calculation: the project's covers, the group's
// seams, solids and junctions, the footprints of the members that interrupt its bars, and the
// raft rebar objects made for it until they are numbered and added to the floor.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "plugins/nostrel/calc/member_footprint.h"
#include "plugins/nostrel/calc/merge_bar_chains.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/raft/foundation_calc_model.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

class ZrdBase;

using RaftRebarList = std::vector<std::unique_ptr<ZrdAddRebar>>;

class RaftCalcContext {
public:
    // Reads the covers: top (the foundation top face), side and bottom (the bottom face).
    RaftCalcContext();

    void SetFootprints(std::vector<MemberFootprint>* current, std::vector<MemberFootprint>* nextFloor) {
        footprints = current;
        nextFloorFootprints = nextFloor;
    }
    // Takes both solids and marks the vertical raft faces that lie on a junction.
    void SetSolids(std::unique_ptr<sys::Solid2> foundation, std::unique_ptr<sys::Solid2> pier,
                   const std::vector<std::pair<sys::Point2d, sys::Point2d>>& junctions);
    sys::Solid2* FoundationSolid() const { return foundationSolid.get(); }
    sys::Solid2* PierSolid() const { return pierSolid.get(); }
    void ReleaseSolids();
    bool IsJunctionFace(const sys::SolidFace* face) const;
    bool JunctionNormalAt(const sys::Point2d& point, sys::Point3d* normal) const;
    // Lists, in order, the piers whose radial spacing fits their slopes; only with a pier solid.
    void CollectRadialPiers(const std::vector<FoundationShape*>& piers);
    bool HasRadialPier(const ZrdBase* member) const;
    // The pier's two output lists (bottom and horizontal bars; radial bars), made on first
    // ask; nothing when both outs are null.
    void MemberLists(ZrdBase* member, RaftRebarList** first, RaftRebarList** second);
    // The clear height under a plan point for the tie bars and chairs of a raft layer from top
    // down to bottom: 0 where a member of the floor above starts inside the layer, 1 with the
    // height down to a footprint or a pier's bottom face (plus allowance there), -1 without.
    int ClearHeightAt(const sys::Point2d& point, int top, int bottom, int* height, int allowance) const;

    std::int32_t covers[3] = {0, 0, 0};
    std::vector<RaftSeam> seams;
    RaftRebarList addRebars;
    // The chains of the user-placed bar object being computed; emptied after each object.
    std::vector<BarChain> barChains;
    RaftRebarList uBarRebars;
    std::map<ZrdBase*, std::pair<RaftRebarList, RaftRebarList>> memberLists;
    std::unique_ptr<sys::Solid2> foundationSolid;
    std::unique_ptr<sys::Solid2> pierSolid;
    std::map<const sys::SolidFace*, std::uint8_t> junctionFaces;
    std::vector<const sys::SolidFace*> pierFaces;
    std::vector<ZrdBase*> radialPiers;
    std::vector<OutlineEdge> junctionEdges;
    std::vector<MemberFootprint>* footprints = nullptr;          // not owned
    std::vector<MemberFootprint>* nextFloorFootprints = nullptr; // not owned
};

// The context as the rafts' tie-bar and chair layout asks it: inset by the side cover, depths
// by the context's clear height with the bottom cover as the allowance.
class ContextCalcModel final : public FoundationCalcModel {
public:
    explicit ContextCalcModel(const RaftCalcContext& context) : context_(context) {
        cover = context.covers[1];
        depthAddend = context.covers[2];
    }
    int DepthAt(const sys::Point2d& p, int top, int bottom, int* depth, int addend) const override {
        return context_.ClearHeightAt(p, top, bottom, depth, addend);
    }

private:
    const RaftCalcContext& context_;
};

} // namespace nostrel

// A raft group: rafts that touch or overlap, forming one foundation body, with the pits,
// piers and slope edges that lie on them. The calculation builds its solids and lays its bars
// group by group. In calculation mode the group also reads the project's covers and records
// the junctions where its rafts meet.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plugins/nostrel/calc/foundation_shape.h"
#include "plugins/nostrel/calc/shape_plan_index.h"
#include "plugins/nostrel/raft/foundation_model.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

class ZrdBase;

// One piece of a raft side face where two rafts of a group meet.
struct RaftSeam {
    sys::Point2d points[4]; // a, b, b, a
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    std::uint64_t reserved = 0;
    ZrdBase* neighbour = nullptr;
    ZrdBase* raft = nullptr;
};

// A pit's solid under its host raft (null or without faces where it has none), and the prism
// it cuts out of that raft (null for a pit on no raft).
struct PitSolidAndCavity {
    std::unique_ptr<sys::Solid2> solid;
    std::unique_ptr<sys::Solid2> cavity;
};

class RaftGroup {
public:
    // An empty group, or one seeded with raft (taken from shapes). Where an index of the
    // shapes' boxes (by their position in shapes) is given, a raft looks only at the shapes it
    // finds; without one it walks them all, with the same result.
    RaftGroup(bool forCalculation, FoundationShape* raft, std::vector<FoundationShape>* shapes,
              const ShapePlanIndex* index = nullptr);
    RaftGroup(RaftGroup&&) = default;
    RaftGroup& operator=(RaftGroup&&) = default;

    // 1 joined, 0 not, -1 already a member.
    int TryJoin(FoundationShape* raft, std::vector<FoundationShape>& shapes,
                const ShapePlanIndex* index = nullptr);
    void AddRaft(FoundationShape* raft, std::vector<FoundationShape>& shapes,
                 const ShapePlanIndex* index = nullptr);
    void BuildSeams();
    void AddRaftSeams(FoundationShape* raft, FoundationShape* neighbour, std::vector<sys::Point2d> polygon);

    // The group's foundation model (model mode): every member's solid with the overlaps of
    // the other intersection mode and the pit cavities cut out, its faces handed to the
    // members that own them. A failed cut appends its member's text to error and ends the
    // build (raft_model.cpp).
    void BuildModelSolids(std::wstring* error);
    // The group's concrete as one solid for "ADDTONG" and its plan outline (its rafts and its
    // piers' upward faces); null for a group with neither rafts nor piers (concrete_solids.cpp).
    std::unique_ptr<sys::Solid2> BuildQuantitySolid(std::vector<std::vector<sys::Point2d>>& outline,
                                                    std::wstring* error);
    // What the model and the quantity solid both start from: the rafts as model members (the
    // hosts the pits and piers look for), and each pier's solid under its host raft.
    std::vector<FoundationModelMember> RaftModelMembers() const;
    std::vector<std::unique_ptr<sys::Solid2>> BuildPierSolids(const std::vector<FoundationModelMember>& hosts,
                                                              const CutSolidMap& cutMap,
                                                              int floorElevation) const;
    // Each pit's solid and cavity, in the order of pits.
    std::vector<PitSolidAndCavity> BuildPitSolids(const std::vector<FoundationModelMember>& hosts,
                                                  const CutSolidMap& cutMap, int floorElevation) const;
    // Empties every member's model faces and clears its outdated mark: rafts, pits, piers,
    // slope edges.
    void ResetMemberSolids();

    // What the member solids read of the group as their model: in calculation mode they are
    // built for laying bars with the group's covers; the cut prisms by the index of their raft.
    FoundationModelSettings ModelSettings() const;
    CutSolidMap CutMap() const;

    // Prisms over the overlaps to cut out of a raft's solid, tagged with the raft that clips.
    std::map<FoundationShape*, std::vector<std::unique_ptr<sys::Solid2>>> cutSolids;
    std::vector<RaftSeam> seams;
    std::uint8_t forCalculation = 0;
    std::int32_t covers[3] = {0, 0, 0}; // top, side, bottom
    std::vector<FoundationShape*> rafts;
    std::vector<FoundationShape*> pits;
    std::vector<FoundationShape*> piers;
    std::vector<FoundationShape*> slopeEdges;
    std::vector<std::pair<sys::Point2d, sys::Point2d>> junctions;
};

// Appends the groups of a list of shapes; pits and piers on no raft end in one last group
// without rafts.
void BuildRaftGroups(bool forCalculation, std::vector<FoundationShape>& shapes,
                     std::vector<RaftGroup>& groups);

// The project's cover of the foundation faces: entry 0 the bottom face, 1 the top face (mm).
int ProjectFoundationCover(int entry);
// A member's own bottom cover, or the project's bottom-face cover when it has none (0).
int ResolveCover(int memberCover);

} // namespace nostrel

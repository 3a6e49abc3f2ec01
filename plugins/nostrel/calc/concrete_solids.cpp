#include "plugins/nostrel/calc/concrete_solids.h"

#include "plugins/nostrel/calc/calculation_solids.h"
#include "plugins/nostrel/calc/compute_raft_quantities.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/calc/raft_model.h"
#include "plugins/nostrel/calc/shape_alignment.h"
#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/raft/slope_edge_solids.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/solid/loop_face.h"

namespace nostrel {

namespace {

bool HasFaces(const std::unique_ptr<sys::Solid2>& s) {
    return s != nullptr && !s->Faces().empty();
}

// The plan polygons of a pier's upward faces (its top, where it meets its raft).
void AddUpwardFaces(const sys::Solid2& pier, PlanPolygons& plan) {
    for (const sys::SolidFace& face : pier.Faces()) {
        if (face.plane.normal.z < 0.9997) continue;
        sys::LoopFace loops;
        face.BuildLoops(loops);
        for (const auto& loop : loops.loops) {
            std::vector<sys::Point2d> polygon;
            for (const sys::Point3d& p : loop)
                polygon.emplace_back(p.x, p.y);
            if (polygon.size() >= 3) plan.push_back(std::move(polygon));
        }
    }
}

} // namespace

std::unique_ptr<sys::Solid2> RaftGroup::BuildQuantitySolid(PlanPolygons& outline, std::wstring* error) {
    const int floorElevation = FloorElevation(0);
    const std::vector<FoundationModelMember> hosts = RaftModelMembers();
    const CutSolidMap cutMap = CutMap();
    std::vector<std::unique_ptr<sys::Solid2>> pitSolids, cavities;
    // A pit that could not be built at all takes no cavity out of its raft either.
    for (PitSolidAndCavity& pit : BuildPitSolids(hosts, cutMap, floorElevation)) {
        if (pit.solid == nullptr) continue;
        pitSolids.push_back(std::move(pit.solid));
        if (pit.cavity != nullptr) cavities.push_back(std::move(pit.cavity));
    }
    std::vector<std::unique_ptr<sys::Solid2>> pierSolids = BuildPierSolids(hosts, cutMap, floorElevation);
    PlanPolygons plan;
    std::unique_ptr<sys::Solid2> result;
    // A failed cut ends the group with the rafts united so far.
    const auto finish = [&]() {
        if (!UnionPolygons(plan, &outline)) outline = plan;
        return std::move(result);
    };
    for (FoundationShape* r : rafts) {
        plan.push_back(r->outline);
        std::unique_ptr<sys::Solid2> rs = BuildRaftCalcSolid(*r, *this);
        if (auto found = cutSolids.find(r); found != cutSolids.end())
            for (const auto& cut : found->second)
                CombineInto(*rs, *cut, 2);
        if (!SubtractCutSolids(rs.get(), cavities, error)) return finish();
        // Kept even with no concrete left (a raft too thin to have any): the group is still a
        // raft group, whose pits and slope edges belong to its result.
        UniteInto(result, std::move(rs));
    }
    cutSolids.clear();
    std::unique_ptr<sys::Solid2> edges, pitsUnited, piersUnited;
    if (!slopeEdges.empty()) {
        std::vector<const ZrdDJ*> list;
        for (const FoundationShape* s : slopeEdges)
            list.push_back(static_cast<const ZrdDJ*>(s->member));
        for (auto& d : BuildSlopeEdgeSolids(list, floorElevation)) {
            if (!SubtractCutSolids(d.get(), cavities, error)) return finish();
            UniteInto(edges, std::move(d));
        }
    }
    for (auto& p : pitSolids) {
        if (!SubtractCutSolids(p.get(), cavities, error)) return finish();
        UniteInto(pitsUnited, std::move(p));
    }
    for (auto& z : pierSolids) {
        if (!SubtractCutSolids(z.get(), cavities, error)) return finish();
        if (!HasFaces(z)) continue;
        AddUpwardFaces(*z, plan);
        UniteInto(piersUnited, std::move(z));
    }
    // A group without rafts is its piers alone.
    if (result == nullptr) {
        result = std::move(piersUnited);
        return finish();
    }
    for (auto* part : {&pitsUnited, &edges, &piersUnited})
        if (HasFaces(*part)) CombineInto(*result, **part, 0);
    return finish();
}

void BuildQuantitySolids(std::vector<FoundationShape>& shapes, std::vector<QuantitySolidEntry>& out,
                         std::wstring* error) {
    AlignShapeEdges(shapes);
    SnapShapeVertices(shapes);
    TakeBackSlopeEdgeLines(shapes);
    std::vector<RaftGroup> groups;
    BuildRaftGroups(false, shapes, groups);
    std::wstring local;
    for (RaftGroup& group : groups) {
        QuantitySolidEntry entry;
        entry.solid = group.BuildQuantitySolid(entry.outline, &local);
        // A solid with no faces is still the group's concrete (none): it replaces what stood
        // there before.
        if (entry.solid == nullptr) {
            if (error != nullptr && !local.empty()) {
                if (!error->empty()) error->append(L"\n");
                error->append(local);
            }
            local.clear();
            continue;
        }
        if (!entry.outline.empty()) out.push_back(std::move(entry));
    }
}

} // namespace nostrel

#include "plugins/nostrel/calc/concrete_solids.h"

#include <cstdint>
#include <memory>
#include <numeric>

#include "plugins/nostrel/calc/calculation_solids.h"
#include "plugins/nostrel/calc/pit_solid.h"
#include "plugins/nostrel/calc/shape_alignment.h"
#include "plugins/nostrel/raft/foundation_model_context.h"
#include "plugins/nostrel/raft/slope_edge_solids.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace nostrel {

namespace {

sys::Bound2d BoxOf(const std::vector<sys::Point2d>& points) {
    sys::Bound2d box;
    for (const sys::Point2d& p : points)
        box.Extend(p);
    return box;
}

// What the member covers in plan, for the grouping and the group's polygons: a pit reaches
// out to its slope top, a pier to the top of its slopes, a slope edge to its outer line.
std::vector<sys::Point2d> CoveredOutline(const ZrdBase& member, const FoundationModelMember& record) {
    switch (member.MemberKind()) {
    case 2: {
        std::vector<ZrdCatch::Layer> layers;
        static_cast<const ZrdCatch&>(member).BuildLayers(&layers, nullptr);
        return layers.empty() || layers.back().size() < 3 ? record.outline : layers.back();
    }
    case 3: {
        ZrdZD::Corners top{};
        static_cast<const ZrdZD&>(member).ComputeOutline(&top, nullptr);
        return std::vector<sys::Point2d>(top.begin(), top.end());
    }
    case 4: {
        std::vector<sys::Point2d> inner, outer;
        static_cast<const ZrdDJ&>(member).GetOutlines(&inner, &outer);
        return outer.size() >= 3 ? outer : inner;
    }
    default:
        return record.outline;
    }
}

// The smallest index of the set i belongs to.
int Root(std::vector<int>& parent, int i) {
    while (parent[static_cast<std::size_t>(i)] != i) {
        parent[static_cast<std::size_t>(i)] =
            parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
        i = parent[static_cast<std::size_t>(i)];
    }
    return i;
}

void Join(std::vector<int>& parent, int a, int b) {
    a = Root(parent, a);
    b = Root(parent, b);
    if (a == b) return;
    if (a < b)
        parent[static_cast<std::size_t>(b)] = a;
    else
        parent[static_cast<std::size_t>(a)] = b;
}

struct GroupBuild {
    std::vector<FoundationModelMember*> records;
    ZrdBase* failed = nullptr;
    int stage = 0;
};

// The pieces of one group, merged; the pits' voids taken out at the end.
bool BuildGroup(GroupBuild& g, int floorElevation, ConcreteSolidResult* out) {
    std::vector<FoundationModelMember> rafts; // the hosts the pits and piers look for
    for (FoundationModelMember* r : g.records)
        if (r->member->MemberKind() == 1) rafts.push_back(*r);
    std::vector<std::unique_ptr<sys::Solid2>> pieces;
    std::vector<ZrdBase*> owners;
    std::vector<sys::Solid2> voids;
    std::vector<const ZrdDJ*> slopeEdges;
    for (FoundationModelMember* r : g.records) {
        ZrdBase* m = r->member;
        g.failed = m;
        g.stage = 0;
        try {
            switch (m->MemberKind()) {
            case 1: {
                FoundationSolidRecord record;
                record.level = r->bottom;
                record.polygon = r->outline;
                if (record.polygon.size() >= 3)
                    pieces.push_back(
                        static_cast<ZrdRaft*>(m)->BuildSlabSolid(record, FoundationModelContext{}));
                owners.push_back(m);
                break;
            }
            case 2: {
                auto& pit = *static_cast<ZrdCatch*>(m);
                std::vector<FoundationModelMember> members = rafts;
                members.push_back(*r);
                int top = floorElevation;
                const int host = FindPitHostRaft(members.back(), members, &top);
                auto slab = BuildPitSolid(pit, members.back(), members, host, {}, floorElevation);
                if (slab != nullptr) {
                    pieces.push_back(std::move(slab));
                    owners.push_back(m);
                }
                if (host >= 0)
                    voids.push_back(BuildPitCutPrism(pit, members.back(), top,
                                                     members[static_cast<std::size_t>(host)].top));
                break;
            }
            case 3: {
                auto& pier = *static_cast<ZrdZD*>(m);
                std::vector<FoundationModelMember> members = rafts;
                members.push_back(*r);
                const int host = FindPierHost(pier, members.back(), members);
                pieces.push_back(
                    BuildPierSolid(pier, members.back(), members, host, {}, floorElevation, nullptr));
                owners.push_back(m);
                break;
            }
            case 4:
                slopeEdges.push_back(static_cast<const ZrdDJ*>(m));
                break;
            default:
                break;
            }
        } catch (...) {
            return false;
        }
    }
    if (!slopeEdges.empty()) {
        g.failed = const_cast<ZrdDJ*>(slopeEdges.front());
        try {
            for (auto& s : BuildSlopeEdgeSolids(slopeEdges, floorElevation))
                pieces.push_back(std::move(s));
        } catch (...) {
            return false;
        }
        for (const ZrdDJ* s : slopeEdges)
            owners.push_back(const_cast<ZrdDJ*>(s));
    }
    g.stage = 1;
    try {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i] == nullptr) continue;
            g.failed = i < owners.size() ? owners[i] : g.records.front()->member;
            CombineInto(out->solid, *pieces[i], 0);
        }
        g.failed = g.records.front()->member;
        for (const sys::Solid2& v : voids)
            CombineInto(out->solid, v, 2);
    } catch (...) {
        return false;
    }
    PlanPolygons covered;
    for (FoundationModelMember* r : g.records)
        covered.push_back(CoveredOutline(*r->member, *r));
    if (!UnionPolygons(covered, &out->polygons)) out->polygons = covered;
    return true;
}

} // namespace

namespace {

// The outlines are cleaned up together as the calculation does it, so that rafts drawn a
// millimetre or two apart or askew meet in one solid: edges within 3 mm of one line moved
// onto it, points within 1.5 mm snapped. Only the rafts take their cleaned outline (their
// slabs are built from it); the other members build their solids from their own data.
void AlignRaftOutlines(std::vector<FoundationModelMember>& members) {
    std::vector<FoundationShape> shapes;
    shapes.reserve(members.size());
    for (const FoundationModelMember& r : members) {
        FoundationShape shape;
        shape.member = r.member;
        shape.outline = r.outline;
        shape.top = r.top;
        shape.bottom = r.bottom;
        shape.area = SignedOutlineArea(shape.outline);
        if (!shape.outline.empty())
            shape.box = sys::Bound2d(shape.outline.data(), static_cast<int>(shape.outline.size())).Inflate(2, 2);
        shapes.push_back(std::move(shape));
    }
    AlignShapeEdges(shapes);
    SnapShapeVertices(shapes);
    for (std::size_t i = 0; i < members.size(); ++i) {
        FoundationModelMember& r = members[i];
        if (r.member == nullptr || r.member->MemberKind() != 1 || shapes[i].outline.size() != r.outline.size()) continue;
        r.outline = shapes[i].outline;
        r.box = BoxOf(CoveredOutline(*r.member, r));
    }
}

} // namespace

FoundationModelMember MakeFoundationModelMember(ZrdBase& member) {
    FoundationModelMember record;
    record.member = &member;
    switch (member.MemberKind()) {
    case 1: {
        const auto& raft = static_cast<const ZrdRaft&>(member);
        record.top = raft.TopElevation();
        record.bottom = raft.BottomElevation();
        member.GetPlanOutline(&record.outline);
        break;
    }
    case 2:
        static_cast<const ZrdCatch&>(member).GetVertexPoints(&record.outline);
        break;
    case 4: {
        const auto& edge = static_cast<const ZrdDJ&>(member);
        record.top = edge.TopElevation();
        record.bottom = record.top - edge.height;
        member.GetPlanOutline(&record.outline);
        break;
    }
    default:
        member.GetPlanOutline(&record.outline);
        break;
    }
    record.box = BoxOf(CoveredOutline(member, record));
    return record;
}

std::vector<ConcreteSolidResult> BuildConcreteSolids(std::vector<FoundationModelMember>& members,
                                                     int floorElevation, std::wstring* errors) {
    AlignRaftOutlines(members);
    const int n = static_cast<int>(members.size());
    std::vector<int> parent(static_cast<std::size_t>(n));
    std::iota(parent.begin(), parent.end(), 0);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (members[static_cast<std::size_t>(i)].box.Intersects(members[static_cast<std::size_t>(j)].box))
                Join(parent, i, j);
    std::vector<GroupBuild> groups;
    std::vector<int> groupOf(static_cast<std::size_t>(n), -1);
    for (int i = 0; i < n; ++i) {
        if (members[static_cast<std::size_t>(i)].member == nullptr) continue;
        const int root = Root(parent, i);
        int& g = groupOf[static_cast<std::size_t>(root)];
        if (g < 0) {
            g = static_cast<int>(groups.size());
            groups.emplace_back();
        }
        groups[static_cast<std::size_t>(g)].records.push_back(&members[static_cast<std::size_t>(i)]);
    }
    std::vector<ConcreteSolidResult> results;
    for (GroupBuild& g : groups) {
        ConcreteSolidResult result;
        if (!BuildGroup(g, floorElevation, &result)) {
            if (g.failed != nullptr) g.failed->AppendModelError(errors, g.stage);
            continue;
        }
        if (!result.solid.Faces().empty()) results.push_back(std::move(result));
    }
    return results;
}

} // namespace nostrel

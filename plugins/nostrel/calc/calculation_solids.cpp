/*
 * Turns a raft group's members into two solids, foundation and piers, and hands them to the
 * calculation context. BuildCalculationSolids first makes one clip prism from the rafts' united
 * outline, then the pier, pit and slope edge solids, and last the rafts. The order matters: pier
 * parts under the rafts move into pits and slope edges before any union, and the pit cuts are
 * taken off after the unions. Hosted members are tagged on their faces while each solid still
 * stands alone, because in the united solid the tag is what tells the members apart.
 */
#include "plugins/nostrel/calc/calculation_solids.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "plugins/nostrel/calc/pier_solid.h"
#include "plugins/nostrel/calc/pit_solid.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/raft_owner_list.h"
#include "plugins/nostrel/raft/slope_edge_solids.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "plugins/nostrel/rules/raft_setting_values.h"
#include "tolvek/sys/solid/combine_solids.h"

namespace nostrel {

namespace {

// Counter-clockwise, as the prism builder needs it.
std::vector<sys::Point2d> CounterClockwise(std::vector<sys::Point2d> outline) {
    // A negative signed area means clockwise: (0,0), (0,1), (1,1), (1,0) has area -1 and is
    // reversed to start at (1,0). Other outlines pass unchanged.
    if (SignedOutlineArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

// The prism of a region of several outlines (outer outlines and holes) between two heights,
// one side face per outline edge.
void BuildRegionPrism(const PlanPolygons& region, double top, double bottom, sys::Solid2& out) {
    std::vector<sys::Point3d> points;
    for (const auto& polygon : region)
        for (const sys::Point2d& p : polygon)
            points.emplace_back(p.x, p.y, top);
    // n counts the upper corners of all outlines together, and the lower corner of i sits at n +
    // i. With outlines of 4 and 3 points n is 7, and the second outline starts at vertex 4 above
    // and 11 below.
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i)
        points.emplace_back(points[i].x, points[i].y, bottom);
    // The vertices must be in place before the faces, since edges and planes are made from what
    // Vertex returns for this solid.
    out.SetVertices(points.data(), 2 * n);
    const auto upper = [&](int i) { return out.Vertex(i); };
    const auto lower = [&](int i) { return out.Vertex(n + i); };
    sys::SolidFace topFace, bottomFace;
    int s = 0;
    for (const auto& polygon : region) {
        const int count = static_cast<int>(polygon.size());
        for (int m = 0; m < count; ++m) {
            // The last corner closes to the first corner of its own outline, not to the next
            // outline; s shifts both to this outline's vertices.
            const int k = m + 1 < count ? m + 1 : 0;
            const sys::Point2d d = (polygon[m] - polygon[k]).Normalized().Perpendicular();
            sys::SolidFace side;
            side.plane = sys::Plane3d(sys::Point3d(d.x, d.y, 0), *lower(s + k));
            side.edges = {{upper(s + k), upper(s + m)},
                          {upper(s + m), lower(s + m)},
                          {lower(s + m), lower(s + k)},
                          {lower(s + k), upper(s + k)}};
            out.Faces().push_back(side);
            // Both caps collect the edges of all outlines, so a hole lies in the same cap face as
            // its outer outline. The bottom edges run opposite to the top ones, as the two cap
            // normals are opposite.
            topFace.edges.emplace_back(upper(s + m), upper(s + k));
            bottomFace.edges.emplace_back(lower(s + k), lower(s + m));
        }
        s += count;
    }
    topFace.plane = sys::Plane3d(sys::Point3d(0, 0, 1), *upper(0));
    bottomFace.plane = sys::Plane3d(sys::Point3d(0, 0, -1), *lower(0));
    out.Faces().push_back(topFace);
    out.Faces().push_back(bottomFace);
}

// A pier of the group with its solid, its part under the group's other rafts (second) and
// their boxes grown by 1 mm, which reject pairs before the subtractions.
struct PierEntry {
    ZrdZD* pier = nullptr;
    std::unique_ptr<sys::Solid2> solid;
    sys::Bound3d box;
    std::unique_ptr<sys::Solid2> second;
    sys::Bound3d secondBox;
};

// The margin lets members whose faces merely touch still reach the boolean. An empty box is
// returned as it is, so that growing cannot give it an extent.
sys::Bound3d Grown(sys::Bound3d box) {
    if (box.IsEmpty()) return box;
    box.min = sys::Point3d(box.min.x - 1, box.min.y - 1, box.min.z - 1);
    box.max = sys::Point3d(box.max.x + 1, box.max.y + 1, box.max.z + 1);
    return box;
}

// A pit or slope edge that meets the under-raft part of a pier that stops the raft's bottom
// bars takes that part into its own solid; the pier loses what the pit or slope edge fills.
void MergePierSeconds(std::vector<std::unique_ptr<sys::Solid2>>& solids, std::vector<PierEntry>& piers) {
    for (auto& s : solids) {
        if (s == nullptr) continue;
        // Taken once, before the solid grows by any pier part, so that the choice of piers does
        // not depend on their order in the list.
        const sys::Bound3d box = s->BoundingBox();
        std::vector<PierEntry*> taken;
        for (PierEntry& entry : piers) {
            if (entry.second == nullptr || !entry.pier->CutsRaftBottomBars()) continue;
            if (!entry.secondBox.Intersects(box)) continue;
            CombineInto(*entry.solid, *s, 2);
            taken.push_back(&entry);
        }
        // The unions wait until each met pier has been cut by the solid as it came in. Uniting in
        // the first loop would make the next pier also lose the volume of an earlier pier's part.
        // The part stays in its entry, so a later solid that meets it takes it too.
        for (PierEntry* entry : taken)
            CombineInto(*s, *entry->second, 0);
    }
}

} // namespace

FoundationModelMember ModelMemberOf(const FoundationShape& shape) {
    FoundationModelMember m;
    m.member = shape.member;
    m.box = shape.box;
    m.bottom = shape.bottom;
    m.top = shape.top;
    m.outline = shape.outline;
    return m;
}

void UniteInto(std::unique_ptr<sys::Solid2>& into, std::unique_ptr<sys::Solid2> solid) {
    if (solid == nullptr) return;
    if (into == nullptr)
        into = std::move(solid);
    else
        CombineInto(*into, *solid, 0);
}

void CombineInto(sys::Solid2& a, const sys::Solid2& b, int operation) {
    // a is both operand and target, so the result is built apart and replaces a only after the
    // boolean has read it.
    sys::Solid2 result;
    // The result starts empty, so an operation the boolean leaves undone gives no solid.
    sys::CombineSolids(a, b, operation, result);
    a = std::move(result);
}

// The tag holds the member's address as an integer, and the slope edge clipping below reads it
// back as a pointer. A boolean can leave faces that come from the cutting solid, so the tag is set
// again after a clip.
void SetFaceOwner(sys::Solid2& solid, ZrdBase* owner) {
    for (sys::SolidFace& face : solid.Faces())
        face.tag = reinterpret_cast<std::intptr_t>(owner);
}

std::unique_ptr<sys::Solid2> BuildRaftCalcSolid(const FoundationShape& shape, const RaftGroup& group) {
    auto solid = std::make_unique<sys::Solid2>();
    // Only kind 1 has a member that may be cast to ZrdRaft. Other kinds give an empty solid, not
    // null, so the result can be dereferenced without a check.
    if (shape.Kind() != 1) return solid;
    const auto* raft = static_cast<const ZrdRaft*>(shape.member);
    double z0 = shape.bottom;
    double h = raft->thickness;
    if (group.forCalculation) {
        // With the bottom at -500, a thickness of 500 and covers of 40 below and 30 above, z0
        // becomes -460 and h 430, so the zone ends at -30.
        z0 += group.covers[2];
        h -= group.covers[2] + group.covers[0];
    }
    const std::vector<sys::Point2d> outline = CounterClockwise(shape.outline);
    solid->BuildPrism(outline.data(), outline.data(), static_cast<int>(outline.size()), z0, h,
                      reinterpret_cast<std::intptr_t>(shape.member));
    return solid;
}

void BuildCalculationSolids(RaftGroup& group, RaftCalcContext& context) {
    group.BuildSeams();
    PlanPolygons outlines;
    int bottomMin = INT_MAX, topMax = -INT_MAX;
    for (const FoundationShape* r : group.rafts) {
        topMax = std::max(topMax, static_cast<int>(r->top));
        bottomMin = std::min(bottomMin, static_cast<int>(r->bottom));
        outlines.push_back(CounterClockwise(r->outline));
    }
    PlanPolygons region;
    UnionPolygons(outlines, &region);
    sys::Solid2 prism;
    // The plain prism takes one outline, so a region of several goes through BuildRegionPrism.
    // Both overshoot the rafts so far in height that they limit members in plan only: for rafts
    // from -500 to 0, a single outline spans -100500 to 10000 and a region -100500 to 100000.
    if (region.size() >= 2) {
        for (auto& polygon : region)
            OffsetPolygon(polygon, group.covers[1], false);
        BuildRegionPrism(region, topMax + 100000.0, bottomMin - 100000.0, prism);
    } else if (region.size() == 1) {
        std::vector<sys::Point2d> shrunk = region.front();
        OffsetPolygon(shrunk, group.covers[1], false);
        prism.BuildPrism(shrunk.data(), shrunk.data(), static_cast<int>(shrunk.size()), bottomMin - 100000.0,
                         topMax - bottomMin + 110000.0, 0);
    }
    const bool clip = !prism.Faces().empty();
    const int floorElevation = FloorElevation(0);
    // The rafts as the pit and pier hosts look for them; a pit or pier record is appended.
    std::vector<FoundationModelMember> hosts;
    // The order must stay that of group.rafts, because a host index found in this list is used
    // directly on group.rafts.
    for (const FoundationShape* r : group.rafts)
        hosts.push_back(ModelMemberOf(*r));
    const FoundationModelSettings settings = group.ModelSettings();
    const CutSolidMap cutMap = group.CutMap();
    std::vector<PierEntry> piers;
    for (FoundationShape* s : group.piers) {
        auto& pier = *static_cast<ZrdZD*>(s->member);
        // A fresh copy per pier: it holds the rafts and this pier as the last record, so the
        // records of other piers do not pile up in the host search.
        std::vector<FoundationModelMember> members = hosts;
        members.push_back(ModelMemberOf(*s));
        members.back().box = sys::Bound2d();
        pier.GetProperty(2, &members.back().box); // the top of its slopes
        const int i = FindPierHost(pier, members.back(), members);
        PierEntry entry;
        entry.pier = &pier;
        entry.second = std::make_unique<sys::Solid2>();
        entry.solid =
            BuildPierSolid(pier, members.back(), members, i, cutMap, floorElevation, entry.second.get(), settings);
        // Later steps dereference the pier's solid without a check, so a missing one becomes an
        // empty one.
        if (entry.solid == nullptr) entry.solid = std::make_unique<sys::Solid2>();
        // Without a host raft the pier gets no owner entry, is not clipped and is not tagged here.
        if (i != -1) {
            AddRaftOwner(pier, *group.rafts[static_cast<std::size_t>(i)]->member);
            if (clip) {
                CombineInto(*entry.solid, prism, 1);
                CombineInto(*entry.second, prism, 1);
            }
            SetFaceOwner(*entry.solid, &pier);
            SetFaceOwner(*entry.second, &pier);
        }
        // The boxes are taken after the clip, so they fit what is left. A second part without
        // faces is dropped, and MergePierSeconds skips such a pier by its null pointer.
        entry.box = Grown(entry.solid->BoundingBox());
        if (entry.second->Faces().empty())
            entry.second.reset();
        else
            entry.secondBox = Grown(entry.second->BoundingBox());
        piers.push_back(std::move(entry));
    }
    std::vector<std::unique_ptr<sys::Solid2>> pitSolids, cuts;
    for (FoundationShape* s : group.pits) {
        auto& pit = *static_cast<ZrdCatch*>(s->member);
        std::vector<FoundationModelMember> members = hosts;
        members.push_back(ModelMemberOf(*s));
        int top = 0;
        const int i = FindPitHostRaft(members.back(), members, &top, cutMap);
        std::unique_ptr<sys::Solid2> ps =
            BuildPitSolid(pit, members.back(), members, i, cutMap, floorElevation, settings);
        if (i != -1) {
            AddRaftOwner(pit, *group.rafts[static_cast<std::size_t>(i)]->member);
            // The cut prism is only stored here. It is subtracted from the piers and from the
            // united foundation further down, so it works across member borders.
            cuts.push_back(std::make_unique<sys::Solid2>(BuildPitCutPrism(
                pit, members.back(), top, group.rafts[static_cast<std::size_t>(i)]->top, settings)));
            if (ps != nullptr) {
                if (clip) CombineInto(*ps, prism, 1);
                SetFaceOwner(*ps, &pit);
            }
        }
        if (ps != nullptr) pitSolids.push_back(std::move(ps));
    }
    std::vector<std::unique_ptr<sys::Solid2>> edgeSolids;
    if (!group.slopeEdges.empty()) {
        std::vector<const ZrdDJ*> edges;
        for (const FoundationShape* s : group.slopeEdges)
            edges.push_back(static_cast<const ZrdDJ*>(s->member));
        // The slope edges look for their hosts among the group's members.
        std::vector<FoundationModelMember> members = hosts;
        // The rafts keep the front places in the list; pits and piers follow them.
        for (const auto* list : {&group.pits, &group.piers})
            for (const FoundationShape* m : *list)
                members.push_back(ModelMemberOf(*m));
        std::vector<ContactFace> contacts;
        SlopeEdgeModel model;
        model.settings = settings;
        model.members = &members;
        model.contacts = &contacts;
        edgeSolids = BuildSlopeEdgeSolids(edges, floorElevation, model);
        if (clip) {
            for (auto& d : edgeSolids) {
                if (d == nullptr || d->Faces().empty()) continue;
                // The owner is read from the first face before the clip, as the solid may lose
                // that face or gain faces of the prism, whose tag is not a member.
                auto* owner = reinterpret_cast<ZrdBase*>(d->Faces().front().tag);
                CombineInto(*d, prism, 1);
                SetFaceOwner(*d, owner);
            }
        }
    }
    // Pits take their pier parts before slope edges do, and both before the unions below, while
    // each pier is still a solid of its own.
    MergePierSeconds(pitSolids, piers);
    MergePierSeconds(edgeSolids, piers);
    std::unique_ptr<sys::Solid2> foundation;
    for (FoundationShape* r : group.rafts) {
        std::unique_ptr<sys::Solid2> rs = BuildRaftCalcSolid(*r, group);
        CombineInto(*rs, prism, 1);
        // The raft's own cut prisms come off before tagging, so that faces made by a cut belong to
        // the raft as well.
        if (auto found = group.cutSolids.find(r); found != group.cutSolids.end())
            for (const auto& cut : found->second)
                CombineInto(*rs, *cut, 2);
        if (rs->Faces().empty()) continue;
        SetFaceOwner(*rs, r->member);
        UniteInto(foundation, std::move(rs));
    }
    std::unique_ptr<sys::Solid2> piersSolid;
    for (PierEntry& entry : piers) {
        if (entry.solid->Faces().empty()) continue;
        // The box dates from before the merges, but the pier has only lost volume since, so it
        // still encloses the pier. The cuts may use the pier up, hence the second test for faces.
        for (const auto& c : cuts)
            if (c->BoundingBox().Intersects(entry.box)) CombineInto(*entry.solid, *c, 2);
        if (entry.solid->Faces().empty()) continue;
        UniteInto(piersSolid, std::move(entry.solid));
    }
    for (auto& ps : pitSolids)
        if (!ps->Faces().empty()) UniteInto(foundation, std::move(ps));
    // Slope edges are united among themselves first and join the foundation as one solid.
    std::unique_ptr<sys::Solid2> edges;
    for (auto& d : edgeSolids)
        if (d != nullptr && !d->Faces().empty()) UniteInto(edges, std::move(d));
    if (edges != nullptr) UniteInto(foundation, std::move(edges));
    if (foundation != nullptr)
        for (const auto& c : cuts)
            CombineInto(*foundation, *c, 2);
    group.cutSolids.clear();
    // Ownership of both solids passes to the context; either is null when no member left a face
    // for it.
    context.SetSolids(std::move(foundation), std::move(piersSolid), group.junctions);
    context.seams = group.seams;
}

} // namespace nostrel

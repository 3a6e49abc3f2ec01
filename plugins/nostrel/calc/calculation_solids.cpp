#include "plugins/nostrel/calc/calculation_solids.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/rules/raft_setting_values.h"
#include "tolvek/sys/solid/combine_solids.h"

namespace nostrel {

namespace {

// Counter-clockwise, as the prism builder needs it.
std::vector<sys::Point2d> CounterClockwise(std::vector<sys::Point2d> outline) {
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
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i)
        points.emplace_back(points[i].x, points[i].y, bottom);
    out.SetVertices(points.data(), 2 * n);
    const auto upper = [&](int i) { return out.Vertex(i); };
    const auto lower = [&](int i) { return out.Vertex(n + i); };
    sys::SolidFace topFace, bottomFace;
    int s = 0;
    for (const auto& polygon : region) {
        const int count = static_cast<int>(polygon.size());
        for (int m = 0; m < count; ++m) {
            const int k = m + 1 < count ? m + 1 : 0;
            const sys::Point2d d = (polygon[m] - polygon[k]).Normalized().Perpendicular();
            sys::SolidFace side;
            side.plane = sys::Plane3d(sys::Point3d(d.x, d.y, 0), *lower(s + k));
            side.edges = {{upper(s + k), upper(s + m)},
                          {upper(s + m), lower(s + m)},
                          {lower(s + m), lower(s + k)},
                          {lower(s + k), upper(s + k)}};
            out.Faces().push_back(side);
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

} // namespace

void CombineInto(sys::Solid2& a, const sys::Solid2& b, int operation) {
    sys::Solid2 result;
    // The result starts empty, so an operation the boolean leaves undone gives no solid.
    sys::CombineSolids(a, b, operation, result);
    a = std::move(result);
}

void SetFaceOwner(sys::Solid2& solid, ZrdBase* owner) {
    for (sys::SolidFace& face : solid.Faces())
        face.tag = reinterpret_cast<std::intptr_t>(owner);
}

std::unique_ptr<sys::Solid2> BuildRaftCalcSolid(const FoundationShape& shape, const RaftGroup& group) {
    auto solid = std::make_unique<sys::Solid2>();
    if (shape.Kind() != 1) return solid;
    const auto* raft = static_cast<const ZrdRaft*>(shape.member);
    double z0 = shape.bottom;
    double h = raft->thickness;
    if (group.forCalculation) {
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
    // STUB: the pier, pit and slope-edge solids, their owner pairs, pit cavities and the
    // merging of the piers' under-raft parts come with those members (Nostrel III). The pier
    // solid stays empty.
    std::unique_ptr<sys::Solid2> foundation;
    for (FoundationShape* r : group.rafts) {
        std::unique_ptr<sys::Solid2> rs = BuildRaftCalcSolid(*r, group);
        CombineInto(*rs, prism, 1);
        if (auto cuts = group.cutSolids.find(r); cuts != group.cutSolids.end())
            for (const auto& cut : cuts->second)
                CombineInto(*rs, *cut, 2);
        if (rs->Faces().empty()) continue;
        SetFaceOwner(*rs, r->member);
        if (foundation == nullptr) {
            foundation = std::move(rs);
        } else {
            CombineInto(*foundation, *rs, 0);
        }
    }
    group.cutSolids.clear();
    context.SetSolids(std::move(foundation), nullptr, group.junctions);
    context.seams = group.seams;
}

} // namespace nostrel

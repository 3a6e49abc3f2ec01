/*
 * Lays fans of bars and single bars on the sloped faces of radial piers. A panel's horizontal
 * edges are split by level into bottom and upper ones, joined along one direction by
 * MergeLevelEdges, and passed through FanState to RadialFan, once for each end. The runs collect
 * in the set, go to a list of their own after each fan, and become rebar objects only after the
 * last panel, when the common spacing is known. They hold pointers to faces of the context's pier
 * solid, which has to stay unchanged until then.
 */
#include "plugins/nostrel/calc/radial_pier_bars.h"

#include <algorithm>
#include <cmath>

#include "plugins/nostrel/calc/layer_panels.h"
#include "plugins/nostrel/calc/radial_pier_fan.h"
#include "plugins/nostrel/calc/raft_bar_set.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace nostrel {

namespace {

constexpr double kLevelTolerance = 1.0;
// A cosine: bottom edges up to about 4.4 degrees off the pier's direction pass.
constexpr double kAlignedWithPier = 0.997;
constexpr int kRadialFanCode = 14; // a fan's runs carry 14 for both directions

ZrdBase* FaceMember(const sys::SolidFace* face) {
    return face != nullptr ? reinterpret_cast<ZrdBase*>(face->tag) : nullptr;
}

// The kind is checked before the cast; a face of another kind of member gives null.
const ZrdZD* PierOf(const sys::SolidFace* face) {
    ZrdBase* m = FaceMember(face);
    return m != nullptr && m->MemberKind() == 3 ? static_cast<const ZrdZD*>(m) : nullptr;
}

sys::Point3d PlanUnit(const sys::Point3d& v) {
    return sys::Point3d(v.x, v.y, 0).Normalized();
}

struct RadialRecord {
    sys::Point3d upper;
    sys::Point3d bottom;
    const sys::SolidFace* face = nullptr;
    sys::GradeDiameter bar;
};

// What the fans of one panel share.
struct FanState {
    RaftCalcContext* context = nullptr;
    RaftBarSet* set = nullptr;
    sys::RebarAltSpacingSpec spec;
    const sys::SolidFace* face = nullptr;
    LevelSegment bottom, upper;
    sys::Point3d c;
};

void RadialFan(FanState& state, bool atEnd) {
    const LevelSegment& C = state.bottom;
    const LevelSegment& U = state.upper;
    const double len = std::fabs((U.start - U.end).Dot(state.c));
    const sys::Point3d a = atEnd ? C.end : C.start;
    const sys::Point3d b = atEnd ? U.end : U.start;
    // Each fan is given the direction towards the other end of the face, so the one at the end
    // runs against c.
    const sys::Point3d v = atEnd ? -state.c : state.c;
    const sys::Point3d u = PlanUnit(b - a);
    const sys::GradeDiameter bar = state.spec.Spec();
    for (const RadialFanBar& fan : RadialFanBars(a, b, v, state.spec.Spacing(), len)) {
        BarHit start(fan.start, state.face), end(fan.end, state.face);
        start.endMark = BarHit::kAlongFace;
        end.endMark = BarHit::kStopped;
        RaftBarRun run(start, end, u, fan.positionIndex, kRadialFanCode, bar);
        run.ShapeEnds(*state.context);
        state.set->runs.push_back(std::move(run));
    }
}

} // namespace

// out is emptied first, so it must not be the same list as edges.
void MergeLevelEdges(const sys::Point3d& c, const std::vector<LevelSegment>& edges, std::vector<LevelSegment>& out) {
    out.clear();
    for (const LevelSegment& edge : edges) {
        const bool along = (edge.end - edge.start).Dot(c) >= 0;
        const sys::Point3d s = along ? edge.start : edge.end;
        const sys::Point3d e = along ? edge.end : edge.start;
        bool merged = false;
        for (LevelSegment& segment : out) {
            if (std::fabs(edge.start.z - segment.start.z) > kLevelTolerance) continue;
            // Gaps are bridged as well: along c, edges 0 to 400 and 900 to 1500 at one level give
            // a single segment 0 to 1500.
            if ((segment.end - segment.start).Dot(c) < (e - segment.start).Dot(c)) segment.end = e;
            if ((s - segment.start).Dot(c) < 0) segment.start = s;
            merged = true;
        }
        if (!merged) out.push_back({s, e});
    }
}

void LayoutRadialPierBars(RaftCalcContext& context, int code, const std::vector<sys::PartitionEdge>* edges,
                          sys::PartitionTask* partitions) {
    std::vector<LayerPanel> panels;
    GatherLayerPanels(context.PierSolid(), code, 0, false, nullptr, panels);
    if (panels.empty()) return;
    RaftBarSet set(edges, partitions);
    std::vector<std::vector<RaftBarRun>> fans;
    std::vector<RadialRecord> records;
    FanState state;
    state.context = &context;
    state.set = &set;
    for (const LayerPanel& panel : panels) {
        if (panel.empty() || !context.HasRadialPier(FaceMember(panel.front()))) continue;
        std::vector<LevelSegment> horizontal;
        // Points at a corner held by a face; a new one must be more than 1 mm lower, so small
        // differences in level keep the first.
        const sys::Point3d* lowest = nullptr;
        for (const sys::SolidFace* face : panel)
            for (const auto& [p, q] : face->edges) {
                if (std::fabs(q->z - p->z) > kLevelTolerance) continue;
                horizontal.push_back({*p, *q});
                if (lowest == nullptr || p->z < lowest->z - kLevelTolerance) lowest = p;
            }
        if (lowest == nullptr) continue;
        std::vector<LevelSegment> ring, others;
        for (const LevelSegment& edge : horizontal)
            (std::fabs(edge.start.z - lowest->z) <= kLevelTolerance ? ring : others).push_back(edge);
        if (ring.empty()) continue;
        // The first bottom edge gives the direction for merging, sorting and both fans; either
        // sense along the pier will do, as the test below takes the absolute value.
        const sys::Point3d c = (ring.front().end - ring.front().start).Normalized();
        const ZrdZD* pier = PierOf(panel.back());
        if (pier == nullptr) continue;
        sys::Point2d dir;
        pier->LayerDirection(&dir, code % 2 == 0);
        if (std::fabs(sys::Point2d(c.x, c.y).Dot(dir)) < kAlignedWithPier) continue;
        std::vector<LevelSegment> C, D;
        MergeLevelEdges(c, ring, C);
        MergeLevelEdges(c, others, D);
        if (C.size() != 1 || D.empty()) continue;
        const sys::Point3d from = *lowest;
        // After sorting, the front segment starts first along c and serves the fan at the start,
        // the back one starts last and serves the fan at the end; a single upper segment serves
        // both.
        std::stable_sort(D.begin(), D.end(), [&](const LevelSegment& x, const LevelSegment& y) {
            return (x.start - from).Dot(c) < (y.start - from).Dot(c);
        });
        const ZrdZD* own = PierOf(panel.front());
        state.spec = own != nullptr ? own->LayerSpec(code) : sys::RebarAltSpacingSpec();
        state.face = panel.back();
        state.c = c;
        state.bottom = C.front();
        state.upper = D.front();
        RadialFan(state, false);
        records.push_back({D.front().start, C.front().start, panel.back(), state.spec.Spec()});
        // Empty fans are left out because the output loop reads each fan's first run to find its
        // member.
        if (!set.runs.empty()) {
            fans.push_back(set.runs);
            set.runs.clear();
        }
        state.upper = D.back();
        RadialFan(state, true);
        if (!set.runs.empty()) {
            fans.push_back(std::move(set.runs));
            // Gives the moved-from list a known state before the next panel fills it.
            set.runs.clear();
        }
    }
    // The spacing of the objects is the one read for the last panel.
    const int spacing = state.spec.Spacing();
    // Single bars are appended before the fans, so they come ahead of them in a member's list.
    for (const RadialRecord& record : records) {
        RaftRebarList* second = nullptr;
        context.MemberLists(FaceMember(record.face), nullptr, &second);
        if (second == nullptr) continue;
        BarHit start(record.bottom, record.face), end(record.upper, record.face);
        start.endMark = BarHit::kAlongFace;
        end.endMark = BarHit::kStopped;
        // The single bar carries the layer code passed in, not kRadialFanCode as the fans do.
        RaftBarRun run(start, end, PlanUnit(record.upper - record.bottom), 0, code, record.bar);
        run.ShapeEnds(context);
        second->push_back(BuildRadialPierRebar({run}, spacing, true));
    }
    for (const std::vector<RaftBarRun>& fan : fans) {
        RaftRebarList* second = nullptr;
        context.MemberLists(FaceMember(fan.front().start.face), nullptr, &second);
        if (second != nullptr) second->push_back(BuildRadialPierRebar(fan, spacing, false));
    }
}

} // namespace nostrel

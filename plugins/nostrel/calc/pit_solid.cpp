/*
 * Builds a pit's concrete below its raft and the void the pit leaves in the rafts. The index from
 * FindPitHostRaft sets the levels in BuildPitSolid, which makes a PitSlope of foot and top rings,
 * shrinks it when bars are to be laid, and joins the pieces PieceAgainst makes for the host and
 * then for other rafts. The host's piece has to come first: with bars it settles
 * record.insideHost, which decides on the clipping and on whether other rafts are visited at all.
 * BuildPitCutPrism stands apart and needs only the outline, depth and levels.
 */
#include "plugins/nostrel/calc/pit_solid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/calc/foundation_shape.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/rules/raft_setting_values.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/solid/combine_solids.h"

namespace nostrel {

namespace {

constexpr double kPitSolidLeastPieceOverlap = 50.0; // mm²
constexpr double kPitSolidLeastHostOverlap = 100.0;

// Operation 0 joins, 1 keeps the common part, 2 takes b away from a.
void PitSolidCombine(sys::Solid2& a, const sys::Solid2& b, int operation) {
    sys::Solid2 result;
    sys::CombineSolids(a, b, operation, result);
    a = std::move(result);
}

// The pit's slope: its foot (LA) at the slab's underside, its top (LB) at the host's bottom
// and the directions from the one to the other.
struct PitSlope {
    // The three lists share one index per corner; under is the level of the foot ring and bottom
    // that of the top ring.
    std::vector<sys::Point2d> foot;
    std::vector<sys::Point2d> top;
    std::vector<sys::Point3d> along;
    double under = 0;
    double bottom = 0;
};

bool IsRaft(const FoundationModelMember& m) {
    return m.member != nullptr && m.member->MemberKind() == 1;
}

bool Clips(const FoundationModelMember& m) {
    return m.member != nullptr && (m.member->flags & ZrdRaft::kClipOverlap) != 0;
}

// Moves every sloped face in by the side cover t: the corners slide along the neighbouring
// edges at their own level. A line parallel to a face leaves its corner where it was.
void MoveSlopeIn(PitSlope& s, int t) {
    const int n = static_cast<int>(s.foot.size());
    const auto slide = [](const sys::Plane3d& plane, const sys::Point2d& from, const sys::Point2d& through,
                          double z, sys::Point2d& corner) {
        sys::Point3d hit;
        if (plane.IntersectLine(sys::PointAtLevel(from, z),
                                sys::PointAtLevel(through, z) - sys::PointAtLevel(from, z), &hit))
            corner = {hit.x, hit.y};
    };
    // Every slide stays on the line of the neighbouring edge, so a face not yet reached keeps its
    // plane even after its corners have moved.
    for (int i = 0; i < n; ++i) {
        const int p = (i + n - 1) % n;
        const int pp = (p + n - 1) % n;
        const int nx = (i + 1) % n;
        const sys::Point3d a = sys::PointAtLevel(s.foot[p], s.under);
        // Points into the pit for corners that run counterclockwise in plan, so a positive t then
        // moves the face inwards.
        const sys::Point3d normal = (a - sys::PointAtLevel(s.foot[i], s.under))
                                        .Cross(sys::PointAtLevel(s.top[i], s.bottom) - a)
                                        .Normalized();
        const sys::Plane3d face(normal, a + normal * t);
        // Copies, because slide writes to the very corner that its line runs through.
        const sys::Point2d footP = s.foot[p], footI = s.foot[i], topP = s.top[p], topI = s.top[i];
        slide(face, s.foot[pp], footP, s.under, s.foot[p]);
        slide(face, s.foot[nx], footI, s.under, s.foot[i]);
        slide(face, s.top[pp], topP, s.bottom, s.top[p]);
        slide(face, s.top[nx], topI, s.bottom, s.top[i]);
    }
}

// Where the slope line from the foot of corner i meets level z (the foot itself for a slope
// that stands upright).
sys::Point2d AlongSlope(const PitSlope& s, std::size_t i, double z) {
    const sys::Point3d& d = s.along[i];
    if (d.z > 0.99997 || std::fabs(d.z) < 1e-12) return s.foot[i];
    // The unit vector d is scaled until it spans the height: from under -2000 to z -1200 with d
    // (0.6, 0, 0.8), t is 1000 and x shifts by 600.
    const double t = (z - s.under) / d.z;
    return {s.foot[i].x + d.x * t, s.foot[i].y + d.y * t};
}

// The piece of the slope up to raft m's bottom (raised by the level adjustment), clipped to m
// unless the slope stays inside it, and less m's cut solids; null when the slab's underside
// does not lie below that level.
std::unique_ptr<sys::Solid2> PieceAgainst(const ZrdCatch& pit, const PitSlope& s, FoundationModelMember& record,
                                          const FoundationModelMember& m, int index, bool first,
                                          const CutSolidMap& cuts, const FoundationModelSettings& settings) {
    const bool extended = settings.forRebar;
    const double level = m.bottom + settings.covers[2];
    if (s.under >= level) return nullptr;
    std::vector<sys::Point2d> reach = s.top;
    // s.top is the ring at the host's bottom, so it serves only the host's piece without bars;
    // every other piece ends at its own level.
    if (!first || extended)
        for (std::size_t i = 0; i < reach.size() && i < s.along.size(); ++i)
            reach[i] = AlongSlope(s, i, level);
    // Only the host's piece for bars decides this. The flag is cleared but not set here, so it has
    // to come in as true for a pit to count as inside.
    if (first && extended)
        for (const sys::Point2d& p : reach)
            if (sys::PointInPolygon2d(m.outline, p) == 0) record.insideHost = false;
    const auto tag = reinterpret_cast<std::intptr_t>(&pit);
    const int n = static_cast<int>(s.foot.size());
    auto piece = std::make_unique<sys::Solid2>();
    piece->BuildPrism(s.foot.data(), reach.data(), n, s.under, std::fabs(s.under - level), tag);
    if (!(record.insideHost && extended) && m.outline.size() >= 3) {
        sys::Solid2 clip;
        // The clip runs 500 past both ends of the piece, so only its sides can cut: under -2100
        // and level -600 give -2600 to -100.
        clip.BuildPrism(m.outline.data(), m.outline.data(), static_cast<int>(m.outline.size()), s.under - 500,
                        std::fabs(s.under - level) + 1000, tag);
        PitSolidCombine(*piece, clip, 1);
    }
    if (auto found = cuts.find(index); found != cuts.end())
        for (const sys::Solid2* cut : found->second)
            if (cut != nullptr) PitSolidCombine(*piece, *cut, 2);
    return piece;
}

} // namespace

int FindPitHostRaft(const FoundationModelMember& record, const std::vector<FoundationModelMember>& members,
                    int* top, const CutSolidMap& cuts) {
    double twice = 0;
    for (std::size_t i = 0; i < record.outline.size(); ++i)
        twice += record.outline[i].Cross(record.outline[(i + 1) % record.outline.size()]);
    const double pitArea = std::fabs(twice) / 2;
    sys::Bound2d box;
    for (const sys::Point2d& p : record.outline)
        box.Extend(p);
    int best = -1;
    bool bestWhole = false;
    // Set once the chosen raft covers the whole pit and clips; from then on the choice is fixed
    // and the loop runs on only for the highest top.
    bool closed = false;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const FoundationModelMember& r = members[i];
        if (&r == &record || !IsRaft(r) || !r.box.Intersects(box)) continue;
        double area = 0;
        if (!IntersectionArea(record.outline, r.outline, &area) || area < kPitSolidLeastHostOverlap) continue;
        // For a pit of 2250000 mm², an overlap of 2249950 is whole, as the difference of 50 is
        // under the limit.
        const bool whole = !closed && std::fabs(area - pitArea) < kPitSolidLeastHostOverlap;
        const int index = static_cast<int>(i);
        if (best < 0) {
            best = index;
            bestWhole = whole;
            if (top != nullptr) *top = r.top;
        } else {
            // Comes before the closed test so that top takes in each overlapping raft, even after
            // the choice is fixed.
            if (top != nullptr) *top = std::max(*top, r.top);
            if (closed) continue;
            const FoundationModelMember& b = members[static_cast<std::size_t>(best)];
            // A raft nested in the holder (listed in its cut map) with a lower top takes the
            // pit; the holder keeps it from a higher raft it is nested in.
            if (r.top < b.top && ListedUnder(cuts, best, r.member)) {
                best = index;
                bestWhole = whole;
                continue;
            }
            if (r.top > b.top && ListedUnder(cuts, index, b.member)) continue;
            // By depth a lower raft wins only if it covers part of the pit; between two that cover
            // it whole, the clipping one wins.
            if ((b.bottom > r.bottom && !whole) || (bestWhole && whole && Clips(r))) {
                best = index;
                bestWhole = whole;
            }
        }
        if (bestWhole && Clips(members[static_cast<std::size_t>(best)])) closed = true;
    }
    return best;
}

// Returns null when the host's piece would have no height, but an empty solid when the pit gives
// no usable layers, so a result that is not null may still hold nothing.
std::unique_ptr<sys::Solid2> BuildPitSolid(const ZrdCatch& pit, FoundationModelMember& record,
                                           const std::vector<FoundationModelMember>& members, int host,
                                           const CutSolidMap& cuts, int floorElevation,
                                           const FoundationModelSettings& settings) {
    const bool hosted = host >= 0 && host < static_cast<int>(members.size());
    const FoundationModelMember* h = hosted ? &members[static_cast<std::size_t>(host)] : nullptr;
    const int zTop = h != nullptr ? h->top : floorElevation;
    const int zBot = h != nullptr ? h->bottom : floorElevation;
    int thickness = pit.slabThickness;
    // A pit without a slab thickness of its own takes its host raft's; the kind test must come
    // before the cast.
    if (thickness == 0 && h != nullptr && IsRaft(*h)) thickness = static_cast<const ZrdRaft*>(h->member)->thickness;
    PitSlope s;
    s.under = static_cast<double>(zTop) - pit.depth - thickness;
    s.bottom = zBot;
    // The slope's height, bottom less under: for top 0, bottom -600, depth 1500 and thickness 600
    // the underside is -2100 and drop is 1500.
    const int drop = pit.depth + thickness + zBot - zTop;
    std::vector<ZrdCatch::Layer> layers;
    pit.BuildSolidLayers(&layers, std::abs(drop));
    if (layers.size() < 2 || layers[0].size() < 3) return std::make_unique<sys::Solid2>();
    s.foot = layers[0];
    s.top = layers[1];
    for (std::size_t i = 0; i < s.foot.size(); ++i)
        s.along.push_back(
            (sys::PointAtLevel(s.top[i], s.bottom) - sys::PointAtLevel(s.foot[i], s.under)).Normalized());
    int cover = 0;
    if (settings.forRebar) {
        cover = ResolveCover(pit.bottomCover);
        // The faces move in while under is still the foot's level; raising it first would put the
        // foot ring at the wrong height.
        MoveSlopeIn(s, settings.covers[1]);
        s.under += cover;
        for (std::size_t i = 0; i < s.foot.size(); ++i) {
            const sys::Point3d& d = s.along[i];
            if (std::fabs(d.z) < 1e-12) continue;
            // t is negative and runs down from the top ring: with bottom -600, under -2050 and d
            // (0.6, 0, 0.8) it is -1812.5, which shifts x by -1087.5.
            const double t = (s.under - s.bottom) / d.z;
            s.foot[i] = {s.top[i].x + d.x * t, s.top[i].y + d.y * t};
        }
    }
    const auto tag = reinterpret_cast<std::intptr_t>(&pit);
    if (h == nullptr) {
        auto solid = std::make_unique<sys::Solid2>();
        // The cover comes off the height because under has already risen by it, so the top stays
        // at the floor. A drop below 1 gives an empty solid.
        if (drop >= 1)
            solid->BuildPrism(s.foot.data(), s.top.data(), static_cast<int>(s.foot.size()), s.under, drop - cover,
                              tag);
        return solid;
    }
    std::unique_ptr<sys::Solid2> solid = PieceAgainst(pit, s, record, *h, host, true, cuts, settings);
    if (solid == nullptr) return nullptr;
    if (record.insideHost && settings.forRebar) return solid;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const FoundationModelMember& m = members[i];
        if (static_cast<int>(i) == host || &m == &record || m.bottom < s.under || !IsRaft(m)) continue;
        double area = 0;
        if (!IntersectionArea(s.top, m.outline, &area) || area < kPitSolidLeastPieceOverlap) continue;
        if (auto piece = PieceAgainst(pit, s, record, m, static_cast<int>(i), false, cuts, settings))
            PitSolidCombine(*solid, *piece, 0);
    }
    return solid;
}

sys::Solid2 BuildPitCutPrism(const ZrdCatch& pit, const FoundationModelMember& record, int top, int hostTop,
                             const FoundationModelSettings& settings) {
    sys::Solid2 prism;
    if (record.outline.size() < 3) return prism;
    const double h = std::abs(top - hostTop);
    double depth = pit.depth;
    std::vector<sys::Point2d> opening = record.outline;
    if (settings.forRebar) {
        depth += ResolveCover(pit.bottomCover);
        // The sign of the offset distance counts on the ring's direction, so the ring is turned to
        // a positive area first; the negative distance then widens the opening.
        if (SignedOutlineArea(opening) < 0) std::reverse(opening.begin(), opening.end());
        OffsetPolygon(opening, -settings.covers[1], false);
    }
    // With hostTop -300, top 0 and depth 1500 the prism starts at -1800 and is 300 + 1500 high,
    // ending at 0.
    prism.BuildPrism(opening.data(), opening.data(), static_cast<int>(opening.size()),
                     static_cast<double>(hostTop) - depth, h + depth, reinterpret_cast<std::intptr_t>(&pit));
    return prism;
}

} // namespace nostrel

#include "plugins/nostrel/calc/pit_solid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/solid/combine_solids.h"

namespace nostrel {

namespace {

constexpr double kLeastPieceOverlap = 50.0; // mm²
constexpr double kLeastHostOverlap = 100.0;

void Combine(sys::Solid2& a, const sys::Solid2& b, int operation) {
    sys::Solid2 result;
    sys::CombineSolids(a, b, operation, result);
    a = std::move(result);
}

struct PitSlope {
    std::vector<sys::Point2d> foot; // at the slab's underside
    std::vector<sys::Point2d> top;  // at the host raft's bottom
    std::vector<sys::Point3d> along;
    double under = 0;
    double bottom = 0;
};

// The piece of the slope up to raft m's bottom, clipped to m and less m's cut solids; empty
// when the slab's underside does not lie below that bottom.
sys::Solid2 PieceAgainst(const ZrdCatch& pit, const PitSlope& s, const FoundationModelMember& m, int index,
                         bool first, const CutSolidMap& cuts) {
    sys::Solid2 piece;
    const double level = m.bottom;
    if (s.under >= level) return piece;
    std::vector<sys::Point2d> reach = s.top;
    if (!first) {
        for (std::size_t i = 0; i < reach.size() && i < s.along.size(); ++i) {
            const sys::Point3d& d = s.along[i];
            if (d.z > 0.99997 || std::fabs(d.z) < 1e-12) {
                reach[i] = s.foot[i];
                continue;
            }
            const double t = (level - s.under) / d.z;
            reach[i] = {s.foot[i].x + d.x * t, s.foot[i].y + d.y * t};
        }
    }
    const auto tag = reinterpret_cast<std::intptr_t>(&pit);
    const int n = static_cast<int>(s.foot.size());
    piece.BuildPrism(s.foot.data(), reach.data(), n, s.under, std::fabs(s.under - level), tag);
    if (m.outline.size() >= 3) {
        sys::Solid2 clip;
        clip.BuildPrism(m.outline.data(), m.outline.data(), static_cast<int>(m.outline.size()), s.under - 500,
                        std::fabs(s.under - level) + 1000, tag);
        Combine(piece, clip, 1);
    }
    if (auto found = cuts.find(index); found != cuts.end())
        for (const sys::Solid2* cut : found->second)
            if (cut != nullptr) Combine(piece, *cut, 2);
    return piece;
}

} // namespace

int FindPitHostRaft(const FoundationModelMember& record, const std::vector<FoundationModelMember>& members,
                    int* top) {
    double twice = 0;
    for (std::size_t i = 0; i < record.outline.size(); ++i)
        twice += record.outline[i].Cross(record.outline[(i + 1) % record.outline.size()]);
    const double pitArea = std::fabs(twice) / 2;
    sys::Bound2d box;
    for (const sys::Point2d& p : record.outline)
        box.Extend(p);
    int best = -1;
    bool bestWhole = false;
    bool closed = false;
    const auto clips = [](const FoundationModelMember& m) {
        return m.member != nullptr && (m.member->flags & ZrdRaft::kClipOverlap) != 0;
    };
    for (std::size_t i = 0; i < members.size(); ++i) {
        const FoundationModelMember& r = members[i];
        if (&r == &record || r.member == nullptr || r.member->MemberKind() != 1 || !r.box.Intersects(box))
            continue;
        double area = 0;
        if (!IntersectionArea(record.outline, r.outline, &area) || area < kLeastHostOverlap) continue;
        const bool whole = std::fabs(area - pitArea) < kLeastHostOverlap;
        if (best < 0) {
            best = static_cast<int>(i);
            bestWhole = whole;
            if (top != nullptr) *top = r.top;
        } else {
            if (top != nullptr) *top = std::max(*top, r.top);
            if (closed) continue;
            const FoundationModelMember& b = members[static_cast<std::size_t>(best)];
            if ((b.bottom > r.bottom && !whole) || (bestWhole && whole && clips(r))) {
                best = static_cast<int>(i);
                bestWhole = whole;
            }
        }
        if (bestWhole && clips(members[static_cast<std::size_t>(best)])) closed = true;
    }
    return best;
}

std::unique_ptr<sys::Solid2> BuildPitSolid(const ZrdCatch& pit, FoundationModelMember& record,
                                           const std::vector<FoundationModelMember>& members, int host,
                                           const CutSolidMap& cuts, int floorElevation) {
    const bool hosted = host >= 0 && host < static_cast<int>(members.size());
    const FoundationModelMember* h = hosted ? &members[static_cast<std::size_t>(host)] : nullptr;
    const int zTop = h != nullptr ? h->top : floorElevation;
    const int zBot = h != nullptr ? h->bottom : floorElevation;
    int thickness = pit.slabThickness;
    if (thickness == 0 && h != nullptr && h->member != nullptr && h->member->MemberKind() == 1)
        thickness = static_cast<const ZrdRaft*>(h->member)->thickness;
    PitSlope s;
    s.under = static_cast<double>(zTop) - pit.depth - thickness;
    s.bottom = zBot;
    const int drop = pit.depth + thickness + zBot - zTop;
    std::vector<ZrdCatch::Layer> layers;
    pit.BuildSolidLayers(&layers, std::abs(drop));
    if (layers.size() < 2 || layers[0].size() < 3) return std::make_unique<sys::Solid2>();
    s.foot = layers[0];
    s.top = layers[1];
    for (std::size_t i = 0; i < s.foot.size(); ++i)
        s.along.push_back(sys::Point3d(s.top[i].x - s.foot[i].x, s.top[i].y - s.foot[i].y, s.bottom - s.under)
                              .Normalized());
    auto solid = std::make_unique<sys::Solid2>();
    const auto tag = reinterpret_cast<std::intptr_t>(&pit);
    if (h == nullptr) {
        if (drop >= 1)
            solid->BuildPrism(s.foot.data(), s.top.data(), static_cast<int>(s.foot.size()), s.under, drop,
                              tag);
        return solid;
    }
    if (s.under >= zBot) return nullptr;
    *solid = PieceAgainst(pit, s, *h, host, true, cuts);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const FoundationModelMember& m = members[i];
        if (static_cast<int>(i) == host || &m == &record || m.bottom < s.under) continue;
        if (m.member == nullptr || m.member->MemberKind() != 1) continue;
        double area = 0;
        if (!IntersectionArea(s.top, m.outline, &area) || area < kLeastPieceOverlap) continue;
        Combine(*solid, PieceAgainst(pit, s, m, static_cast<int>(i), false, cuts), 0);
    }
    return solid;
}

sys::Solid2 BuildPitCutPrism(const ZrdCatch& pit, const FoundationModelMember& record, int top, int hostTop) {
    sys::Solid2 prism;
    const double h = std::abs(top - hostTop);
    if (record.outline.size() < 3) return prism;
    prism.BuildPrism(record.outline.data(), record.outline.data(), static_cast<int>(record.outline.size()),
                     static_cast<double>(hostTop) - pit.depth, h + pit.depth,
                     reinterpret_cast<std::intptr_t>(&pit));
    return prism;
}

} // namespace nostrel

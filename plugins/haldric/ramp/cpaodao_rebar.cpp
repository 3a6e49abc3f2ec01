// The ramp slab's calculation: distribution bars along the ramp and main bars across each
// piece, top and bottom, their ends anchored into the columns and walls around it, merged into
// sets and stored in the floor; then one tie entity and one chair entity counting the grid
// over the unfolded slab. STUB (curved ramps and bends, later work): curved pieces get no
// main bars, bends lay no fan of main bars, and bar sets are merged only by equal end lengths
// (not yet as series or graded sets).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "plugins/haldric/pilecap/cap_bar_store.h"
#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/haldric/ramp/cpdb_gang_jin.h"
#include "plugins/haldric/ramp/cpdb_la_gou.h"
#include "plugins/haldric/ramp/ramp_anchorage.h"
#include "plugins/haldric/ramp/ramp_geometry.h"
#include "plugins/haldric/ramp/ramp_layout.h"
#include "plugins/haldric/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace haldric {

namespace {

constexpr int kCover = 20;
constexpr int kEndCover = 50;

using Sets = std::vector<std::unique_ptr<CPDB_GangJin>>;
using Path = std::vector<RampVertex>;

sys::Point2d Unit(const sys::Point2d& v) {
    const double l = v.Length();
    return l > 0.0 ? sys::Point2d(v.x / l, v.y / l) : sys::Point2d(0.0, 0.0);
}

void MakeBars(const std::vector<sys::HandledObject*>& supports, std::vector<Path> paths, const sys::RebarSpacingSpec& spec,
              std::uint64_t owner, int thickness, bool top, const wchar_t* callout, Sets& out) {
    for (Path& path : paths)
        for (RampVertex& v : path) v.z += top ? -kCover : kCover - thickness;
    std::vector<int> startLegs, endLegs;
    AnchorBarEnds(supports, paths, spec.Spec(), kEndCover, startLegs, endLegs);
    const std::wstring name = std::wstring(callout) + L"@" + std::to_wstring(spec.Spacing() % 10000);
    std::size_t k = 0;
    for (Path& path : paths) {
        if (path.empty()) continue;
        auto set = std::make_unique<CPDB_GangJin>(owner);
        set->spec = spec;
        set->barName = name;
        set->bars.push_back(std::move(path));
        const int s = k < startLegs.size() ? startLegs[k] : 0;
        const int e = k < endLegs.size() ? endLegs[k] : 0;
        set->startLeg = top ? s : -s;
        set->endLeg = top ? e : -e;
        ++k;
        out.push_back(std::move(set));
    }
}

// The start section of piece 0 (its closing edge normally), left end first.
bool StartSection(const RampPiece& piece, const sys::Point2d& q0, const sys::Point2d& q1, sys::Point2d& left,
                  sys::Point2d& right) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d a = piece[i].vertex.point;
        const sys::Point2d b = piece[(i + 1) % n].vertex.point;
        const bool apart = Unit(a - q0).Dot(Unit(b - q0)) < -0.999;
        const bool atEnd = (b - q0).LengthSquared() < 0.001 && (a - q1).LengthSquared() > 10000.0;
        const bool atStart = (a - q0).LengthSquared() < 0.001 && (b - q1).LengthSquared() > 10000.0;
        if (apart || atEnd || atStart) {
            left = a;
            right = b;
            return true;
        }
    }
    return false;
}

void DistributionBars(const CPaoDao_GouJian& ramp, const std::vector<sys::PolyVertex>& q,
                      const std::vector<RampPiece>& pieces, const std::vector<sys::HandledObject*>& supports, bool top,
                      Sets& out) {
    const sys::RebarSpacingSpec spec = top ? ramp.topDistributionBar : ramp.bottomDistributionBar;
    sys::Point2d left, right;
    if (pieces.empty() || q.size() < 2 || !StartSection(pieces[0], q[0].point, q[1].point, left, right)) return;
    const sys::Point2d normal = EdgeLeftNormalAtStart(q[0], q[1].point);
    const double w = std::fabs((right - left).Dot(normal));
    const double e = std::fabs((q[0].point - left).Dot(normal));
    const BarSpacing spread = SpacingCount(w - 100.0, spec.Spacing());
    if (spread.count <= 0 || spread.spacing <= 0) return;
    std::vector<Path> paths;
    for (int k = 0; k < spread.count; ++k) {
        std::vector<sys::PolyVertex> offset;
        OffsetOpenPolyline(50.0 + k * spread.spacing - e, q, offset);
        Path path;
        for (std::size_t o = 0; o + 1 < offset.size() && o < pieces.size(); ++o) {
            const sys::Point2d along = Unit(offset[o + 1].point - offset[o].point);
            std::vector<RampVertex> crossings = CutPieceAlongLine(pieces[o], offset[o].point, along);
            std::stable_sort(crossings.begin(), crossings.end(), [&](const RampVertex& a, const RampVertex& b) {
                return a.vertex.point.Dot(along) < b.vertex.point.Dot(along);
            });
            for (std::size_t i = 0; i + 1 < crossings.size();) {
                if ((crossings[i + 1].vertex.point - crossings[i].vertex.point).LengthSquared() < 100.0)
                    crossings.erase(crossings.begin() + static_cast<std::ptrdiff_t>(i + 1));
                else
                    ++i;
            }
            if (!path.empty() && !crossings.empty() &&
                (path.back().vertex.point - crossings.front().vertex.point).LengthSquared() < 100.0)
                path.pop_back();
            path.insert(path.end(), crossings.begin(), crossings.end());
        }
        paths.push_back(std::move(path));
    }
    if (std::none_of(paths.begin(), paths.end(), [](const Path& p) { return !p.empty(); })) return;
    MakeBars(supports, std::move(paths), spec, ramp.Handle(), ramp.thickness, top,
             top ? L"分布筋(面筋)" : L"分布筋(底筋)", out);
}

void MainBars(const CPaoDao_GouJian& ramp, const std::vector<sys::PolyVertex>& q, std::size_t m, const RampPiece& piece,
              const std::vector<sys::HandledObject*>& supports, double& rem, Sets& out) {
    const bool first = m == 0;
    const bool last = m + 2 == q.size();
    for (bool top : {true, false}) {
        const RampTrackPoint& track = ramp.trackPoints[m];
        sys::RebarSpacingSpec spec = top ? track.TopMainBar(ramp.topMainBar) : track.BottomMainBar(ramp.bottomMainBar);
        const double u = spec.Spacing();
        const double dPlan = (q[m + 1].point - q[m].point).Length();
        const double dz = static_cast<double>(track.elevation) - ramp.trackPoints[m + 1].elevation;
        const double l = dPlan > 0.0 ? u / dPlan * dz : 0.0;
        // Steeper than 1:1 leaves no spacing along the slope: the member's calculation fails.
        if (u * u - l * l < 0.0 || !(dPlan > 0.0)) throw "err";
        spec.SetSpacing(static_cast<int>(std::floor(std::sqrt(u * u - l * l))));
        const double v = spec.Spacing();
        if (std::fabs(q[m].bulge) > 0.001 || v <= 0.0) continue; // STUB: curved pieces
        const sys::Point2d o = Unit(q[m + 1].point - q[m].point);
        const sys::Point2d t = o.Perpendicular();
        sys::Point2d a = q[m].point;
        sys::Point2d b = q[m + 1].point;
        a = first ? a + o * 50.0 : a + o * (rem + v);
        if (last) b = b - o * 50.0;
        const double lp = (b - a).Length();
        if (!top) rem = v * std::floor(lp / v) - lp;
        int count = static_cast<int>(std::floor(lp / v)) + 1;
        bool atEnd = false;
        if (last) {
            count = static_cast<int>(std::floor(lp / v + 0.5));
            atEnd = true;
            if (!top) rem = 0.0;
        }
        std::vector<sys::Point2d> positions;
        for (int i = 0; i < count; ++i) positions.push_back(a + o * (i * v));
        if (atEnd) positions.push_back(b);
        std::vector<Path> paths;
        for (const sys::Point2d& p : positions) {
            std::vector<RampVertex> crossings = CutPieceAlongLine(piece, p, t);
            std::stable_sort(crossings.begin(), crossings.end(), [&](const RampVertex& x, const RampVertex& y) {
                return x.vertex.point.Dot(t) < y.vertex.point.Dot(t);
            });
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) paths.push_back({crossings[i], crossings[i + 1]});
        }
        if (paths.empty()) continue;
        MakeBars(supports, std::move(paths), spec, ramp.Handle(), ramp.thickness, top,
                 top ? L"主筋(面筋)" : L"主筋(底筋)", out);
    }
}

void Merge(Sets& sets) {
    for (std::size_t i = 0; i < sets.size(); ++i) {
        for (std::size_t j = i + 1; j < sets.size();) {
            if (sets[i]->HasSameEndLengths(*sets[j])) {
                sets[i]->AppendBars(*sets[j]);
                sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
    for (auto& set : sets) {
        const int b = static_cast<int>(set->bars.size());
        const int g = set->RoundedBarLength(0) - set->RoundedBarLength(b - 1);
        if (std::abs(g) / (b + 1) <= 10) continue;
        const int steps = b / set->RepeatCount() - 1;
        if (steps == 0) continue;
        set->barName = L"△" + std::to_wstring(std::abs(g / steps)) + L"," + set->barName;
    }
}

sys::Database* OpenDatabase() {
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    return document != nullptr ? document->GetDatabase() : nullptr;
}

void Store(sys::Entity& entity, sys::Transaction* transaction, sys::BlockTable* floor, std::vector<std::uint64_t>& ids) {
    const std::uint64_t id = transaction->AddObject(&entity);
    if (id == 0) return;
    if (floor != nullptr) floor->AppendEntity(&entity);
    ids.push_back(id);
}

} // namespace

void CPaoDao_GouJian::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                                   sys::PartitionObj*, int) {
    if (locked != 0 || centreLine.empty() || trackPoints.empty() || transaction == nullptr) return;
    EraseBarSets(rebarIds, transaction);
    std::vector<sys::PolyVertex> q;
    TrackPointsOnCentreLine(*this, q);
    std::vector<RampPiece> pieces;
    BuildRampPieces(*this, q, pieces);
    const std::vector<sys::HandledObject*> supports = CollectRampSupports(outline);
    Sets sets;
    DistributionBars(*this, q, pieces, supports, true, sets);
    DistributionBars(*this, q, pieces, supports, false, sets);
    double rem = 0.0;
    for (std::size_t m = 0; m + 1 < q.size() && m < pieces.size() && m + 1 < trackPoints.size(); ++m)
        MainBars(*this, q, m, pieces[m], supports, rem, sets);
    Merge(sets);
    sys::Database* database = OpenDatabase();
    const std::uint64_t floorId = database != nullptr ? database->CurrentFloorId() : 0;
    auto* floor = static_cast<sys::BlockTable*>(floorId != 0 ? transaction->GetObject(floorId, true) : nullptr);
    for (auto& set : sets) Store(*set, transaction, floor, rebarIds);
    std::vector<RampPiece> flat;
    for (const RampPiece& piece : pieces) flat.push_back(FlattenPiece(piece));
    const std::vector<sys::PolyVertex> unfolded = UnfoldPieces(pieces, flat);
    if (tieSpec.IsValid()) {
        CPDB_LaGou ties(Handle(), tieSpec);
        ties.tieLength = thickness - kCover - kCover + 2 * (tieSpec.bar.diameter & 0x7F);
        ties.tieCount = CountGridPointsInOutline(unfolded, tieSpec);
        Store(ties, transaction, floor, rebarIds);
    }
    if (chairSpec.IsValid()) {
        CPDB_MaDeng chairs(Handle(), chairSpec);
        chairs.tieLength = thickness - kCover - kCover - (topMainBar.diameterByte & 0x7F);
        chairs.tieCount = CountGridPointsInOutline(unfolded, chairSpec);
        Store(chairs, transaction, floor, rebarIds);
    }
}

} // namespace haldric

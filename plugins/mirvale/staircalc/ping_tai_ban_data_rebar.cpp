// A platform slab's bars from its notation: a bottom and a top mesh of straight bars, across
// the stair and along the flight, spread over the slab and reaching into the stair beams
// around it or the columns, walls and beams of the floor that carry it; bars of alternating
// diameters lie as two interleaved sets.
#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "plugins/mirvale/common/beam_search.h"
#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/common/project_queries.h"
#include "plugins/mirvale/common/stair_supports.h"
#include "plugins/mirvale/common/support_plan_index.h"
#include "plugins/mirvale/stair/ctiban_zj.h"
#include "plugins/mirvale/staircalc/ping_tai_ban_data.h"
#include "plugins/mirvale/staircalc/slab_notation.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace mirvale {

namespace {

constexpr int kSlabCoverFamily = 6;
constexpr int kBeamCoverFamily = 5;
constexpr int kMaxSpacing = 4095;

enum Mode { kBottom = 1, kTop = 2 };

// How far bars reach past a slab edge with a stair beam of width e there.
int Extent(int e, int diameter, int mode) {
    if (e <= 0) return 0;
    return mode == kBottom ? static_cast<int>(std::max(e * 0.5, 5.0 * diameter)) : e;
}

struct Layer {
    const wchar_t* kind; // "板底筋" or "板面筋"
    int mode;
    double z;            // above the slab's soffit
    int startX, endX;    // beam widths at x = 0 and x = W
    int startY, endY;    // at y = 0 and y = depth
};

// One set of bars in the slab's frame: along x (spread over y) or along y (spread over x),
// (start, end) per bar. A spacing that is not positive lays nothing.
std::vector<sys::Point2d> LayBars(const sys::Matrix44& m, bool alongX, int W, int depth, int startWidth,
                                  int endWidth, int spacing, int diameter, int offset, int mode) {
    std::vector<sys::Point2d> bars;
    if (spacing <= 0) return bars;
    const double e0 = Extent(startWidth, diameter, mode);
    const double e1 = Extent(endWidth, diameter, mode);
    const double L = alongX ? depth : W;
    const double s = spacing;
    const double p0 = offset + 50.0;
    const int n = static_cast<int>((L - (offset + 100.0)) / s + 1);
    const auto add = [&](double p) {
        if (alongX)
            bars.insert(bars.end(), {{-e0, p}, {W + e1, p}});
        else
            bars.insert(bars.end(), {{p, -e0}, {p, depth + e1}});
    };
    for (int i = 0; i < n; ++i) add(p0 + i * s);
    if ((L - (offset + 100.0) - (n - 1) * s) / s > 0.5) add(L - 50);
    for (sys::Point2d& p : bars) p = m.TransformPoint2d(p);
    return bars;
}

// A member of the floor under the landing, with its plan outlines.
struct SlabSupport {
    const sys::HandledObject* entity = nullptr;
    bool column = false;
    std::vector<std::vector<sys::PolyVertex>> outlines;
};

// The columns, walls and beams of the floor whose plan box meets the landing's (grown by
// 10 mm) and whose levels hold the slab's soffit, in the floor's order.
std::vector<SlabSupport> FindSupports(const sys::Matrix44& m, int W, int depth) {
    std::vector<SlabSupport> out;
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (database == nullptr) return out;
    sys::Bound2d box(m.TransformPoint2d({0, 0}), m.TransformPoint2d({double(W), 0}));
    box.Extend(m.TransformPoint2d({double(W), double(depth)}));
    box.Extend(m.TransformPoint2d({0, double(depth)}));
    box = sys::Bound2d({box.min.x - 10, box.min.y - 10}, {box.max.x + 10, box.max.y + 10});
    const std::uint64_t floorId = database->CurrentFloorId();
    int bottom = 0;
    GetFloorInfo(floorId, nullptr, nullptr, &bottom);
    const int z = static_cast<int>(m.m[3][2] + 0.5);
    const auto* floor = dynamic_cast<const sys::BlockTable*>(database->GetObject(floorId));
    if (floor == nullptr) return out;
    const auto consider = [&](const sys::HandledObject* e) {
        if (e == nullptr) return;
        const char* name = e->ClassName();
        const bool column = std::strcmp(name, "CZhuGouJian") == 0;
        const bool wall = std::strcmp(name, "CQiangGouJian") == 0;
        const bool beam = std::strcmp(name, "ZrdFoucs") == 0;
        if (!column && !wall && !beam) return;
        sys::Bound2d plan;
        e->GetProperty(2, &plan);
        if (!plan.Intersects(box)) return;
        std::int32_t levels[2] = {0, 0}; // top, bottom
        bool answered = false;
        if (beam) {
            const sys::Point2d corners[4] = {{plan.max.x, plan.max.y}, {plan.min.x, plan.max.y},
                                             {plan.min.x, plan.min.y}, {plan.max.x, plan.min.y}};
            sys::Point2d at{0, 0};
            for (const sys::Point2d& c : corners)
                if (c.x >= box.min.x && c.x <= box.max.x && c.y >= box.min.y && c.y <= box.max.y) {
                    at = c;
                    break;
                }
            const sys::Point2d centre{(plan.min.x + plan.max.x) / 2, (plan.min.y + plan.max.y) / 2};
            at = {at.x + (centre.x - at.x) * 0.01, at.y + (centre.y - at.y) * 0.01};
            support_query::SpanElevationQuery query;
            query.point = {at.x, at.y, 0};
            answered = e->GetProperty(117, &query);
            if (answered) {
                levels[0] = query.top;
                levels[1] = query.bottom;
            }
        }
        if (!answered) e->GetProperty(1, levels);
        if (levels[1] == -2147483647) levels[1] = bottom;
        if (static_cast<long long>(levels[1]) - bottom <= z && z < static_cast<long long>(levels[0]) - bottom) {
            SlabSupport support{e, column, {}};
            e->GetProperty(4, &support.outlines);
            out.push_back(std::move(support));
        }
    };
    // During a run the floor's plan index names the members near the landing, in the same order.
    if (const SupportPlanIndex* index = CurrentSupportIndex(*database, floorId)) {
        std::vector<std::uint64_t> near;
        index->FindMembers(box, near);
        for (std::uint64_t h : near) consider(database->GetObject(h));
        return out;
    }
    for (std::int32_t i = 0, n = floor->EntityCount(); i < n; ++i) consider(database->GetObject(floor->EntityAt(i)));
    return out;
}

double Dot(const sys::Point2d& a, const sys::Point2d& b) {
    return a.x * b.x + a.y * b.y;
}

// The bar ends of a set moved into what carries them: a bottom bar by half the support's depth
// beyond the slab edge, at least 5d; a top bar to the support's far face less 25; where no
// support holds every end of a side, no deeper than the stair beam's width there. A bottom bar
// at an edge with neither stops 25 mm inside it.
void FitEnds(std::vector<sys::Point2d>& bars, const std::vector<SlabSupport>& supports, int mode, int startWidth,
             int endWidth, int diameter) {
    if (bars.size() < 4) return;
    const double ext0 = Extent(startWidth, diameter, mode);
    const double ext1 = Extent(endWidth, diameter, mode);
    const double d5 = 5.0 * diameter;
    sys::Point2d dir{bars[1].x - bars[0].x, bars[1].y - bars[0].y};
    const double length = std::hypot(dir.x, dir.y);
    if (!(length > 0)) return;
    dir = {dir.x / length, dir.y / length};

    // Which outlines hold which side's ends.
    std::vector<std::pair<std::size_t, std::size_t>> hits[2];
    std::size_t held[2] = {0, 0};
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const int side = static_cast<int>(k % 2);
        const sys::Point2d out = side == 0 ? sys::Point2d{-dir.x, -dir.y} : dir;
        const double ext = side == 0 ? ext0 : ext1;
        const sys::Point2d probe1{bars[k].x + 10 * out.x, bars[k].y + 10 * out.y};
        const sys::Point2d probe2{bars[k].x - ext * out.x, bars[k].y - ext * out.y};
        bool supported = false;
        for (std::size_t s = 0; s < supports.size(); ++s)
            for (std::size_t j = 0; j < supports[s].outlines.size(); ++j) {
                const auto& loop = supports[s].outlines[j];
                const int n = static_cast<int>(loop.size());
                if (sys::PointInBulgePolygon(loop.data(), n, probe1) == 0 &&
                    sys::PointInBulgePolygon(loop.data(), n, probe2) == 0)
                    continue;
                supported = true;
                if (std::find(hits[side].begin(), hits[side].end(), std::make_pair(s, j)) == hits[side].end())
                    hits[side].emplace_back(s, j);
            }
        if (supported) ++held[side];
    }
    sys::Point2d across{bars[3].x - bars[1].x, bars[3].y - bars[1].y};
    const double al = std::hypot(across.x, across.y);
    if (al > 0) across = {across.x / al, across.y / al};
    const double dx = bars.back().x - bars[1].x, dy = bars.back().y - bars[1].y;
    const double w2 = dx * dx + dy * dy + 1;
    const std::size_t count = bars.size() / 2;
    const auto depthOf = [&](int side, int width) {
        const sys::Point2d q = side == 0 ? sys::Point2d{bars[0].x + dir.x * ext0, bars[0].y + dir.y * ext0}
                                         : sys::Point2d{bars[1].x - dir.x * ext1, bars[1].y - dir.y * ext1};
        const sys::Point2d out = side == 0 ? sys::Point2d{-dir.x, -dir.y} : dir;
        long long depth = held[side] == count ? INT_MAX : width;
        for (const auto& [s, j] : hits[side])
            for (const sys::PolyVertex& v : supports[s].outlines[j]) {
                const sys::Point2d d{v.point.x - q.x, v.point.y - q.y};
                const double dv = Dot(d, out) + 0.1;
                const double wv = Dot(d, across) + 0.1;
                if (dv < 10) continue;
                if (supports[s].column && !(wv > -51 && (wv - 51) * (wv - 51) < w2)) continue;
                depth = static_cast<long long>(std::min(static_cast<double>(depth), dv));
            }
        return static_cast<int>(depth == INT_MAX ? width : depth);
    };
    int D0 = depthOf(0, startWidth);
    int D1 = depthOf(1, endWidth);
    double s0 = 0, s1 = 0;
    if (mode == kBottom) {
        s0 = ext0 == 0 && D0 == 0 ? -25 : std::max(d5, D0 * 0.5) - ext0;
        s1 = ext1 == 0 && D1 == 0 ? -25 : std::max(d5, D1 * 0.5) - ext1;
    } else {
        if (D0 != startWidth) D0 -= 25;
        if (D1 != endWidth) D1 -= 25;
        s0 = D0 - ext0;
        s1 = D1 - ext1;
    }
    for (std::size_t k = 0; k + 1 < bars.size(); k += 2) {
        bars[k] = {bars[k].x - dir.x * s0, bars[k].y - dir.y * s0};
        bars[k + 1] = {bars[k + 1].x + dir.x * s1, bars[k + 1].y + dir.y * s1};
    }
}

class SlabBarMaker {
public:
    SlabBarMaker(const PingTaiBanData& slab, sys::Transaction& t, const sys::Matrix44& m, int W, std::uint64_t owner,
                 std::vector<std::uint64_t>* ids)
        : slab_(slab), t_(t), m_(m), W_(W), owner_(owner), ids_(ids), supports_(FindSupports(m, W, slab.width)) {}

    // One X set and one Y set of a layer, at the offsets given, named by the spacings written.
    void Make(const Layer& layer, sys::GradeDiameter xSpec, int xSpacing, sys::GradeDiameter ySpec, int ySpacing,
              int offsetX, int offsetY, int textX, int textY) {
        std::vector<std::unique_ptr<CTiBan_ZJ>> made;
        Set(made, layer, true, xSpec, xSpacing, offsetX, textX);
        Set(made, layer, false, ySpec, ySpacing, offsetY, textY);
        for (std::size_t i = 0; i < made.size(); ++i)
            for (std::size_t j = i + 1; j < made.size();) {
                if (made[i]->SameBar(*made[j])) {
                    made[i]->AppendBars(*made[j]);
                    made.erase(made.begin() + static_cast<std::ptrdiff_t>(j));
                } else {
                    ++j;
                }
            }
        sys::Application* app = Host();
        sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
        sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
        const std::uint64_t floorId = database != nullptr ? database->CurrentFloorId() : 0;
        auto* floor = dynamic_cast<sys::BlockTable*>(floorId != 0 ? t_.GetObject(floorId, true) : nullptr);
        for (const auto& bar : made) {
            const std::uint64_t id = t_.AddObject(bar.get());
            if (id == 0) continue;
            if (floor != nullptr) floor->AppendEntity(bar.get());
            if (ids_ != nullptr) ids_->push_back(id);
        }
    }

private:
    void Set(std::vector<std::unique_ptr<CTiBan_ZJ>>& out, const Layer& layer, bool alongX, sys::GradeDiameter spec,
             int spacing, int offset, int textSpacing) {
        const int d = spec.DiameterInt();
        const int a = alongX ? layer.startX : layer.startY;
        const int b = alongX ? layer.endX : layer.endY;
        std::vector<sys::Point2d> bars = LayBars(m_, alongX, W_, slab_.width, a, b, spacing, d, offset, layer.mode);
        FitEnds(bars, supports_, layer.mode, a, b, d);
        wchar_t name[50] = {};
        std::swprintf(name, 50, L"%ls%ls%lc@%d", slab_.name.c_str(), layer.kind, alongX ? L'X' : L'Y', textSpacing);
        const double z = m_.m[3][2] + layer.z;
        for (std::size_t k = 0; k + 1 < bars.size(); k += 2) {
            auto bar = std::make_unique<CTiBan_ZJ>(owner_);
            bar->barSpec = spec;
            bar->name = name;
            if (layer.mode == kTop) bar->startLeg = bar->endLeg = 15 * d;
            const sys::Point2d p = bars[k];
            const sys::Point2d q = bars[k + 1];
            bar->points = {{p.x, p.y, z}, {q.x, q.y, z}};
            out.push_back(std::move(bar));
        }
    }

    const PingTaiBanData& slab_;
    sys::Transaction& t_;
    const sys::Matrix44& m_;
    int W_;
    std::uint64_t owner_;
    std::vector<std::uint64_t>* ids_;
    std::vector<SlabSupport> supports_;
};

// A single spec lays one set each way; alternating diameters lay two sets at twice the
// spacing, the second shifted by the spacing written.
void MakeLayer(SlabBarMaker& maker, const Layer& layer, sys::RebarAltSpacingSpec x, sys::RebarAltSpacingSpec y) {
    if (!x.HasSecondDiameter() && !y.HasSecondDiameter()) {
        maker.Make(layer, x.Spec(), x.Spacing(), y.Spec(), y.Spacing(), 0, 0, x.Spacing(), y.Spacing());
        return;
    }
    const int sx = x.Spacing(), sy = y.Spacing();
    x.SetSpacing(std::min(2 * sx, kMaxSpacing));
    y.SetSpacing(std::min(2 * sy, kMaxSpacing));
    maker.Make(layer, x.Spec(), x.Spacing(), y.Spec(), y.Spacing(), 0, 0, sx, sy);
    maker.Make(layer, x.SecondSpec(), x.Spacing(), y.SecondSpec(), y.Spacing(), sx, sy, sx, sy);
}

} // namespace

void PingTaiBanData::GenerateRebar(sys::Transaction* transaction, const sys::Matrix44& m, int totalWidth, int tl1,
                                   int tl2, int tl3, int tl4, std::uint64_t ownerId,
                                   std::vector<std::uint64_t>* ids) const {
    if (transaction == nullptr) return;
    SlabBars bars;
    if (!ParseSlabNotation(notation, bars) || slabThickness == 0) return;
    const int c6 = QueryCover(kSlabCoverFamily);
    const int c5 = QueryCover(kBeamCoverFamily);
    SlabBarMaker maker(*this, *transaction, m, totalWidth, ownerId, ids);
    MakeLayer(maker, {L"板底筋", kBottom, double(c6), tl4, tl2, tl1, tl3}, bars.bottomX, bars.bottomY);
    MakeLayer(maker, {L"板面筋", kTop, double(slabThickness - c6), tl4 - c5, tl2 - c5, tl1 - c5, tl3 - c5}, bars.topX,
              bars.topY);
}

} // namespace mirvale

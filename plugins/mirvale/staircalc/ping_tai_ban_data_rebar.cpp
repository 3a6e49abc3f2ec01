// A platform slab's bars from its notation: a bottom and a top mesh of straight bars, across
// the stair and along the flight, spread over the slab and reaching into the stair beams
// around it; bars of alternating diameters lie as two interleaved sets.
// STUB: the columns, walls and beams of the floor that carry the landing (found by their plan
// boxes and levels, their outlines then deciding how far each bar end enters them) come with
// the support search; until then every end is fitted as where no support is found.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/common/project_queries.h"
#include "plugins/mirvale/stair/ctiban_zj.h"
#include "plugins/mirvale/staircalc/ping_tai_ban_data.h"
#include "plugins/mirvale/staircalc/slab_notation.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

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
std::vector<sys::Point2d> LayBars(bool alongX, int W, int depth, int startWidth, int endWidth, int spacing,
                                  int diameter, int offset, int mode) {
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
    if (n > 0 && (L - (offset + 100.0) - (n - 1) * s) / s > 0.5) add(L - 50);
    return bars;
}

// Without a support an end keeps the layout's reach, except that a bottom bar at an edge with
// no stair beam stops 25 mm inside it.
void FitEnds(std::vector<sys::Point2d>& bars, int mode, int startWidth, int endWidth, int diameter) {
    if (bars.size() < 4) return;
    const double ext0 = Extent(startWidth, diameter, mode);
    const double ext1 = Extent(endWidth, diameter, mode);
    const double d5 = 5.0 * diameter;
    double s0 = 0, s1 = 0;
    if (mode == kBottom) {
        const int D0 = startWidth, D1 = endWidth;
        s0 = ext0 == 0 && D0 == 0 ? -25 : std::max(d5, D0 * 0.5) - ext0;
        s1 = ext1 == 0 && D1 == 0 ? -25 : std::max(d5, D1 * 0.5) - ext1;
    } else {
        s0 = startWidth - ext0;
        s1 = endWidth - ext1;
    }
    sys::Point2d dir{bars[1].x - bars[0].x, bars[1].y - bars[0].y};
    const double length = std::hypot(dir.x, dir.y);
    if (!(length > 0)) return;
    dir = {dir.x / length, dir.y / length};
    for (std::size_t k = 0; k + 1 < bars.size(); k += 2) {
        bars[k] = {bars[k].x - dir.x * s0, bars[k].y - dir.y * s0};
        bars[k + 1] = {bars[k + 1].x + dir.x * s1, bars[k + 1].y + dir.y * s1};
    }
}

class SlabBarMaker {
public:
    SlabBarMaker(const PingTaiBanData& slab, sys::Transaction& t, const sys::Matrix44& m, int W, std::uint64_t owner,
                 std::vector<std::uint64_t>* ids)
        : slab_(slab), t_(t), m_(m), W_(W), owner_(owner), ids_(ids) {}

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
        std::vector<sys::Point2d> bars = LayBars(alongX, W_, slab_.width, a, b, spacing, d, offset, layer.mode);
        FitEnds(bars, layer.mode, a, b, d);
        wchar_t name[50] = {};
        std::swprintf(name, 50, L"%ls%ls%lc@%d", slab_.name.c_str(), layer.kind, alongX ? L'X' : L'Y', textSpacing);
        const double z = m_.m[3][2] + layer.z;
        for (std::size_t k = 0; k + 1 < bars.size(); k += 2) {
            auto bar = std::make_unique<CTiBan_ZJ>(owner_);
            bar->barSpec = spec;
            bar->name = name;
            if (layer.mode == kTop) bar->startLeg = bar->endLeg = 15 * d;
            const sys::Point2d p = m_.TransformPoint2d(bars[k]);
            const sys::Point2d q = m_.TransformPoint2d(bars[k + 1]);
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

// A stair beam's bars from its notation: top and bottom rows anchored past both ends into the
// members that carry them, side bars, closed stirrups with their inner legs, and ties, in the
// beam's own frame.
#include <algorithm>
#include <memory>
#include <vector>

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/common/project_queries.h"
#include "plugins/mirvale/stair/ctiliang_gu_jin.h"
#include "plugins/mirvale/stair/ctiliang_zj.h"
#include "plugins/mirvale/staircalc/stair_beam_anchorage.h"
#include "plugins/mirvale/staircalc/stair_beam_notation.h"
#include "plugins/mirvale/staircalc/ti_liang_data.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace mirvale {

namespace {

constexpr int kBeamCoverFamily = 5;
// Serves twice: the second row lies this far from the first in height, and its bent ends stop this
// much short of the first row's, so the two rows' legs do not coincide.
constexpr int kSecondRowDrop = 50;
constexpr int kSideBeams = 10; // beam index of the side bars and ties

using Ends = BarEnds;

int Diameter(const sys::RebarCountSpec& spec) {
    return spec.Spec().DiameterInt();
}

// A row of bars at height z; a bent end is 50 mm shorter for a second row.
void AddRow(std::vector<std::unique_ptr<CTiLiang_ZJ>>& out, const sys::RebarCountSpec& spec, const std::vector<Ends>& ends,
            int length, int width, int cover, double z, int leg, bool secondRow, int kind, const std::wstring& name,
            std::uint64_t owner) {
    const int n = spec.count;
    for (int i = 0; i < n && !ends.empty(); ++i) {
        // The list of ends may be shorter than the row, and the last entry then serves the
        // remaining bars: with two entries, four bars take entries 0, 1, 1, 1. An empty list lays
        // no bar.
        const Ends& e = ends[std::min<std::size_t>(static_cast<std::size_t>(i), ends.size() - 1)];
        auto bar = std::make_unique<CTiLiang_ZJ>(owner);
        bar->kind = static_cast<std::uint8_t>(kind);
        bar->barSpec = spec.Spec();
        bar->name = name;
        // A straight end has a zero leg, and the shortening below tests that leg, so a straight
        // second-row end keeps its full reach.
        bar->startLeg = e.straightStart ? 0 : leg;
        bar->endLeg = e.straightEnd ? 0 : leg;
        const double shortStart = secondRow && bar->startLeg != 0 ? kSecondRowDrop : 0;
        const double shortEnd = secondRow && bar->endLeg != 0 ? kSecondRowDrop : 0;
        const double y = RowY(i, n, width, cover);
        // The ends are lengths past the beam, so the start is negative. For length 3000, 400 past
        // each end and a second row bent at both, x runs from -350 to 3350.
        bar->points = {{-e.start + shortStart, y, z}, {length + e.end - shortEnd, y, z}};
        out.push_back(std::move(bar));
    }
}

// Equal bars become one entity holding all their pairs, in the order they were made.
void Merge(std::vector<std::unique_ptr<CTiLiang_ZJ>>& bars) {
    // An absorbed bar leaves a null pointer in its place, so whoever walks the vector afterwards
    // has to skip nulls.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (!bars[i]) continue;
        for (std::size_t k = i + 1; k < bars.size(); ++k)
            if (bars[k] && bars[i]->SameBar(*bars[k])) {
                bars[i]->AppendBars(*bars[k]);
                bars[k].reset();
            }
    }
}

// The first stirrup two covers past the start, then the spacing, the last one on the limit
// unless it would overshoot it by more than half a spacing.
std::vector<std::int32_t> StirrupSteps(int length, int startOffset, int endOffset, int cover, int spacing) {
    std::vector<std::int32_t> steps;
    // A spacing of zero would keep the loop from ever reaching the limit and would then be divided
    // by, so it gives no stirrups.
    if (spacing <= 0) return steps;
    // The first entry is the distance from the beam's start and the later ones are increments. For
    // length 3000, no offsets, cover 25 and spacing 200, the first is 50 and the limit 2950.
    long long p = startOffset + 2 * cover;
    steps.push_back(static_cast<std::int32_t>(p));
    const long long limit = static_cast<long long>(length) - endOffset - 2 * cover;
    // The step is taken before the limit is tested. If the first stirrup is already at or past the
    // limit, this step overshoots by at least a whole spacing and is removed again, leaving one
    // stirrup.
    do {
        steps.push_back(spacing);
        p += spacing;
    } while (p < limit);
    const long long overshoot = p - limit;
    // In the example above p stops at 3050, an overshoot of 100 or exactly half a spacing, so the
    // last step shrinks to 100 and ends on 2950. With length 2960 the limit is 2910 and the
    // overshoot 140, so the step is dropped and the last stirrup stays at 2850.
    if (static_cast<float>(overshoot) / static_cast<float>(spacing) > 0.5f)
        steps.pop_back();
    else
        steps.back() = static_cast<std::int32_t>(limit - (p - spacing));
    return steps;
}

// Files each finished entity in the transaction and on the current floor, and collects its id. The
// floor id is looked up once, on construction; if the host, document or database is missing it
// stays 0 and entities go to the transaction alone.
class Adder {
public:
    Adder(sys::Transaction& t, std::vector<std::uint64_t>* ids) : t_(t), ids_(ids) {
        sys::Application* app = Host();
        sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
        sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
        floorId_ = database != nullptr ? database->CurrentFloorId() : 0;
    }
    void Add(sys::Entity& bar) {
        auto* floor = dynamic_cast<sys::BlockTable*>(floorId_ != 0 ? t_.GetObject(floorId_, true) : nullptr);
        // An id of 0 means the entity was not taken, so neither the floor nor the caller's list
        // hears of it.
        const std::uint64_t id = t_.AddObject(&bar);
        if (id == 0) return;
        if (floor != nullptr) floor->AppendEntity(&bar);
        if (ids_ != nullptr) ids_->push_back(id);
    }

private:
    sys::Transaction& t_;
    std::vector<std::uint64_t>* ids_;
    std::uint64_t floorId_ = 0;
};

} // namespace

int StirrupLegCount(std::uint8_t legs, const sys::RebarCountSpec& top, const sys::RebarCountSpec& bottom) {
    // The noted leg count holds only if it equals the bar count of both first rows: 4 legs with 4
    // top and 4 bottom bars give 4, but with 3 bottom bars the result falls back to 2.
    return top.count == bottom.count && legs == bottom.count ? legs : 2;
}

void TiLiangData::GenerateRebar(sys::Transaction* transaction, const sys::Matrix44& m, int length,
                                int startSupport, int endSupport, int beamNumber, std::uint64_t ownerId,
                                std::vector<std::uint64_t>* ids) {
    if (transaction == nullptr) return;
    StairBeamBars bars;
    if (!ParseStairBeamNotation(notation, bars)) return;
    const int cover = QueryCover(kBeamCoverFamily);
    const int W = width;
    const int H = beamHeight;
    Adder adder(*transaction, ids);

    // The anchorage supplies the reach of the longitudinal bars and also the two offsets that both
    // the stirrups and the ties start and stop from.
    const BeamAnchorage anchorage = AnchorBeamEnds(m, length, W, cover, startSupport, endSupport, bars);
    const std::vector<Ends>& topEnds = anchorage.top;
    const std::vector<Ends>& bottomEnds = anchorage.bottom;

    std::vector<std::unique_ptr<CTiLiang_ZJ>> top;
    const int dt = Diameter(bars.top);
    // A bent leg is 15 diameters long, 240 for a 16 mm bar; the bottom rows pass it negative to
    // turn the other way.
    AddRow(top, bars.top, topEnds, length, W, cover, H - cover, 15 * dt, false, beamNumber, name + L"上部筋", ownerId);
    AddRow(top, bars.topSecond, topEnds, length, W, cover, H - cover - kSecondRowDrop, 15 * dt, true, beamNumber,
           name + L"上部筋_第二排", ownerId);
    // Merging has to come before adding, or bars that are absorbed would already have become
    // entities of their own.
    Merge(top);
    for (const auto& bar : top)
        if (bar) adder.Add(*bar);

    std::vector<std::unique_ptr<CTiLiang_ZJ>> bottom;
    const int db = Diameter(bars.bottom);
    AddRow(bottom, bars.bottom, bottomEnds, length, W, cover, cover, -15 * db, false, beamNumber,
           name + L"下部筋", ownerId);
    AddRow(bottom, bars.bottomSecond, bottomEnds, length, W, cover, cover + kSecondRowDrop, -15 * db, true,
           beamNumber, name + L"下部筋_第二排", ownerId);
    Merge(bottom);
    for (const auto& bar : bottom)
        if (bar) adder.Add(*bar);

    if (bars.side.count != 0) {
        // Side bars sit in pairs, one on each face, so half the count is the number of levels.
        // With H 500, cover 25 and 4 bars there are 2 levels, sz is 450 / 3 = 150, and they lie at
        // z 175 and 325.
        const int k = static_cast<int>(bars.side.count * 0.5);
        const int sz = (H - 2 * cover) / (k + 1);
        CTiLiang_ZJ side(ownerId);
        side.kind = static_cast<std::uint8_t>(beamNumber + kSideBeams);
        side.barSpec = bars.side.Spec();
        side.name = name + L"腰筋";
        const double most = 15.0 * Diameter(bars.side);
        // The face at y = cover follows the first bottom bar's ends and the opposite face the last
        // one's, each capped at 15 side-bar diameters: a 12 mm bar beside a 400 reach goes 180
        // past the end.
        const Ends& first = bottomEnds.front();
        const Ends& last = bottomEnds.back();
        const double e0 = std::min(double(static_cast<int>(first.start)), most);
        const double e1 = std::min(double(static_cast<int>(first.end)), most);
        const double e2 = std::min(double(static_cast<int>(last.start)), most);
        const double e3 = std::min(double(static_cast<int>(last.end)), most);
        for (int j = 0; j < k; ++j) {
            const double z = (j + 1) * sz + cover;
            // Points go in as start and end pairs, two bars to a level; one entity carries all the
            // levels.
            side.points.insert(side.points.end(), {{-e0, double(cover), z},
                                                   {length + e1, double(cover), z},
                                                   {-e2, double(W - cover), z},
                                                   {length + e3, double(W - cover), z}});
        }
        adder.Add(side);
    }

    const int legs = StirrupLegCount(bars.legs, bars.top, bars.bottom);
    CTiLiang_GuJin stirrup(ownerId);
    stirrup.kind = static_cast<std::uint8_t>(beamNumber);
    stirrup.spec = bars.stirrups;
    stirrup.name = name + L"箍筋@" + std::to_wstring(bars.stirrups.Spacing());
    stirrup.width = W - 2 * cover;
    stirrup.height = H - 2 * cover;
    stirrup.cover = cover;
    stirrup.steps =
        StirrupSteps(length, anchorage.startOffset, anchorage.endOffset, cover, bars.stirrups.Spacing());
    adder.Add(stirrup);
    if (legs > 2) {
        // The legs split the clear width evenly. With W 400 and cover 25, 4 legs give wl 116 and
        // one inner stirrup at offset 116; 5 legs give wl 87, an inner stirrup at 87 and a single
        // leg of width 0 at 261.
        const int wl = (W - 2 * cover) / (legs - 1);
        for (int m = 0; m < legs / 2 - 1; ++m) {
            // Copying the outer stirrup keeps spec, height and steps the same, so the inner legs
            // stand in the same planes. The loop's m hides the matrix parameter here.
            CTiLiang_GuJin inner = stirrup;
            inner.width = wl;
            inner.offset = (2 * m + 1) * wl;
            adder.Add(inner);
        }
        if (legs % 2 != 0) {
            CTiLiang_GuJin leg = stirrup;
            leg.width = 0;
            leg.offset = (legs - 2) * wl;
            adder.Add(leg);
        }
    }

    if (bars.side.count != 0) {
        CTiLiang_GuJin ties(ownerId);
        ties.kind = static_cast<std::uint8_t>(beamNumber + kSideBeams);
        if (bars.ties.IsValid()) {
            ties.spec = bars.ties;
        } else {
            // Without ties in the notation they derive from the stirrups: 8 mm for a beam wider
            // than 350, otherwise 6 mm, at twice the stirrup spacing, so 200 becomes 400.
            ties.spec = bars.stirrups;
            ties.spec.SetSpec(0, W > 350 ? 8.0f : 6.0f);
            ties.spec.SetSpacing(std::min(2 * bars.stirrups.Spacing(), 4095));
        }
        ties.name = name + L"拉钩";
        // A tie reaches one of its own diameters beyond the cover line on each side: for W 300,
        // cover 25 and a 6 mm tie, 250 + 12 = 262.
        ties.width = W - 2 * cover + 2 * ties.spec.Spec().DiameterInt();
        ties.height = static_cast<int>((H - 2 * cover) * 0.5);
        ties.cover = cover;
        // The ties' steps are worked out afresh because their spacing may differ from the
        // stirrups'.
        ties.steps = StirrupSteps(length, anchorage.startOffset, anchorage.endOffset, cover, ties.spec.Spacing());
        adder.Add(ties);
    }
}

} // namespace mirvale

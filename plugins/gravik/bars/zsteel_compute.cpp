// The calculation of a slab rebar group: its regions (split at a partition edge along the
// bars), the layers of each region, their levels over the slab found under the bars, their
// end lists and rounding steps, the bar runs, and the stirrup row of a hidden beam.
#include <cmath>
#include <cstdlib>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/end_texts.h"
#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/slab_texts.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/slab/find_slab_at.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/partition/partition_edge.h"

namespace gravik {

namespace {

constexpr const char* kFloorClass = "InBlockTable";

bool HasLetterD(const std::wstring& text) { return text.find(L'd') != std::wstring::npos; }

// Corners are ordered first bar start, first bar end, last bar start, last bar end; ComputeRebar
// relies on this when it adds the start offset to corners 0 and 2 and the end offset to 1 and 3.
struct Region {
    sys::Point2d corners[4];
    int count;
};

// Where the line through p along d meets the segment a–b; (0, 0) when it does not.
sys::Point2d MeetEndSide(const sys::Point2d& p, const sys::Point2d& d, const sys::Point2d& a, const sys::Point2d& b) {
    sys::Point2d q;
    if (!LinesMeet(p, p + d, a, b, &q)) return {};
    const sys::Point2d ab = b - a;
    const double l2 = ab.LengthSquared();
    // t is the place of q along a–b, 0 at a and 1 at b. A segment of no length gets -1 and so
    // counts as not met; the small tolerance keeps a hit exactly on a corner.
    const double t = l2 > 0 ? (q - a).Dot(ab) / l2 : -1;
    return t >= -1e-9 && t <= 1 + 1e-9 ? q : sys::Point2d();
}

} // namespace

std::int32_t ZSteel::RoundingStep(int forKind) const {
    // When both end texts contain a d the step is 10 whatever the kind and settings, as it is for
    // kinds 6 and 7.
    if (HasLetterD(leftEnd) && HasLetterD(rightEnd)) return 10;
    const SlabProjectSettings& s = ModuleSlabProjectSettings();
    switch (forKind) {
    case kBottomBars:
    case kTopBars: return s.BottomBarRounding;
    case kSupportTopBars: return s.SupportTopBarRounding;
    case kDistributionBars: return s.DistributionBarRounding;
    case kTemperatureBars: return s.TemperatureBarRounding;
    default: return 10;
    }
}

// Appends the end as numbers: a single negated symbol code, or a hook as code, leg and perhaps a
// second leg. Top bars with the value 150 give {1, -150} and with -150 give {2, 150}; bottom bars
// give {2, 150} and {1, -150}.
void ZSteel::EndList(int endIndex, sys::RebarSpacingSpec barSpec, ZSteelEndList& out) const {
    std::wstring text = endIndex == 0 ? leftEnd : rightEnd;
    const std::int32_t h = endIndex == 0 ? leftThickness : rightThickness;
    const std::vector<std::int32_t> values = EvalSlabLengthList(text, barSpec.Spec(), h);
    if (values.empty() || values[0] == 0) {
        // A text that is a plain integer, such as 0, leaves the list empty: no hook and no symbol.
        if (!IsIntegerText(text)) out.push_back(-ParseBarEndSymbol(text));
        return;
    }
    const std::int32_t v = values[0];
    // INT32_MIN has no positive counterpart and std::abs of it is undefined, so it becomes
    // INT32_MAX.
    const std::int32_t magnitude = v == INT32_MIN ? INT32_MAX : std::abs(v);
    std::int32_t code = 2;
    std::int32_t leg = v;
    switch (kind) {
    case kTopBars:
    case kSupportTopBars:
        code = v < 0 ? 2 : 1;
        leg = v < 0 ? magnitude : -magnitude;
        break;
    case kStrengtheningBars:
    case kHiddenBeam:
        code = 1;
        leg = -magnitude;
        break;
    case kBottomBars: code = v < 0 ? 1 : 2; break;
    default: code = 2; break;
    }
    out.push_back(code);
    out.push_back(leg);
    if (values.size() > 1) {
        out.push_back(values[1]);
        // The code now stands three from the end, before both legs. Top bars with 150 and 200 turn
        // {1, -150} into {7, -150, 200}; with 150 and -200 they give {11, -150, -200}.
        out[out.size() - 3] += values[1] < 0 ? 10 : 6;
    }
}

// Returns the level of the bars and sets bottomLevel and both end lists. It also overwrites the
// group's thicknesses from the slabs found, and must do so before EndList, which evaluates the end
// texts with them. Without a slab the top is the floor height and the stored thicknesses stay.
std::int32_t ZSteel::ComputeLevels(sys::Database* db, sys::BlockTable* floor, sys::RebarSpacingSpec barSpec,
                                   ZSteelEndList& left, ZSteelEndList& right, std::int32_t& bottomLevel) {
    std::vector<sys::Point2d> probes;
    const sys::Point2d middle = sys::Point2d::MidPoint(barStart, barEnd);
    if (kind == kSupportTopBars) {
        probes.push_back(barStart);
        // A support top bar can end over two different slabs, so both ends are probed; if both end
        // texts contain a d, the middle replaces the far end.
        probes.push_back(HasLetterD(leftEnd) && HasLetterD(rightEnd) ? middle : barEnd);
    } else {
        probes.push_back(middle);
    }
    std::vector<sys::HandledObject*> slabs;
    if (db != nullptr && floor != nullptr)
        for (const sys::Point2d& p : probes)
            if (sys::HandledObject* slab = FindSlabAt(*db, *floor, p, Layer())) slabs.push_back(slab);
    std::int32_t height = 0, base = 0;
    if (floor != nullptr) FloorHeightAndBase(floor->Handle(), &height, &base);
    std::int32_t top = height;
    // A probe that finds nothing adds no entry, so one slab found at either probe sets both
    // thicknesses. With two slabs the second changes only the right thickness; the levels come
    // from the first.
    if (!slabs.empty()) {
        std::int32_t thickness = 0;
        slabs[0]->GetProperty(5, &thickness);
        leftThickness = thickness;
        rightThickness = thickness;
        if (slabs.size() > 1) slabs[1]->GetProperty(5, &rightThickness);
        std::int32_t levels[2] = {0, 0};
        slabs[0]->GetProperty(1, levels);
        top = static_cast<std::uint16_t>(static_cast<std::uint32_t>(levels[0]) - static_cast<std::uint32_t>(base));
    }
    // With top 3000, left thickness 120 and a cover setting of 15, bottomLevel is 2895, top bars
    // lie at 2985 and distribution bars at 2977.
    bottomLevel = top - leftThickness + ModuleSlabProjectSettings().BottomCover;
    std::int32_t barLevel = top - 15;
    if (kind == kBottomBars || kind == kStrengtheningBars) barLevel = bottomLevel;
    else if (kind == kDistributionBars) barLevel = top - 23;
    // EndList only appends, so lists passed in with old contents have to be emptied first.
    left.clear();
    right.clear();
    EndList(0, barSpec, left);
    EndList(1, barSpec, right);
    return barLevel;
}

void ZSteel::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                          sys::PartitionObj*, int) {
    sys::Database* db = OpenDatabase();
    sys::BlockTable* floor = nullptr;
    if (db != nullptr && transaction != nullptr) {
        sys::HandledObject* object = transaction->GetObject(db->CurrentFloorId(), true);
        if (object != nullptr && object->IsKindOfName(kFloorClass)) floor = static_cast<sys::BlockTable*>(object);
    }
    // Old results go before new ones are built, so calculating again replaces the runs, stirrup
    // sets and separate bar entities instead of adding to them.
    runs.clear();
    stirrups.clear();
    ClearRebarIn(transaction);

    const bool beam = kind == kStrengtheningBars || kind == kHiddenBeam;
    std::vector<Region> regions;
    bool split = false;
    if (!beam && edges != nullptr) {
        // Only the first suitable edge splits the group, into two regions at most. It must run
        // along the bars and cross the line of bar starts more than 50 from both its ends.
        for (const sys::PartitionEdge& edge : *edges) {
            if (!IsParallel(edge.direction, direction, 0.01)) continue;
            sys::Point2d p;
            if (!CrossPartitionEdge(edge, firstStart, lastStart, &p)) continue;
            if ((p - firstStart).Length() <= 50 || (p - lastStart).Length() <= 50) continue;
            const sys::Point2d q = MeetEndSide(p, direction, firstEnd, lastEnd);
            const double w = std::fabs((firstEnd - firstStart).Normalized().Cross(p - firstStart));
            // w is the distance from the first bar square to the bars. The first region gets the
            // bars that fit in it, or one if it is too narrow; the second gets the rest, so the
            // sum stays barCount: of 20 bars, 8 leave 12.
            const int countA = w - 2.0 * startDistance > 50 ? BarCountInLength(w, spec.Spacing(), startDistance) : 1;
            regions.push_back({{firstStart, firstEnd, p, q}, countA});
            regions.push_back({{p, q, lastStart, lastEnd}, barCount - countA});
            split = true;
            break;
        }
    }
    if (!split) regions.push_back({{firstStart, firstEnd, lastStart, lastEnd}, barCount});

    for (Region& region : regions) {
        // The remainder given to the second region can be zero or less; such a region gets no run.
        if (!beam && region.count <= 0) continue;
        const int layers = beam ? 1 : (spec.HasSecondDiameter() || splitInTwo ? 2 : 1);
        std::int32_t barLevel = 0, bottomLevel = 0;
        for (int k = 0; k < layers; ++k) {
            // A single bar cannot alternate between two layers, so the second is dropped.
            if (k == 1 && region.count < 2) break;
            sys::RebarSpacingSpec notation;
            if (k == 0) notation.Set(spec.Spec(), static_cast<unsigned>(spec.Spacing()));
            else notation = sys::RebarAltSpacingSpec::SecondToSpacingSpec(spec);
            if (beam) {
                notation.Set(beamBars.Spec(), 0);
                if (kind == kStrengtheningBars) {
                    notation.SetSpacing(50);
                } else {
                    // The bars of a layer share the width inside 20 mm from each side. Two or
                    // three bars put one bar in each layer, with no gap between bars to divide
                    // the width by: it is then taken whole.
                    const int gaps = beamBars.count / 2 - 1;
                    // For a width of 400 and 6 bars: 6 / 2 - 1 = 2 gaps, and (400 - 40) / 2 = 180.
                    notation.SetSpacing((beamWidth - 40) / (gaps == 0 ? 1 : gaps));
                }
                region.count = beamBars.count;
            }
            ZSteelEndList left, right;
            // The notation has to be complete here, because the end texts are evaluated with its
            // bar.
            barLevel = ComputeLevels(db, floor, notation, left, right, bottomLevel);
            // Offsets 0 and 1 move the start and end of the first layer, 2 and 3 those of the
            // second.
            const sys::Point2d o1 = direction * endOffsets[2 * k], o2 = direction * endOffsets[2 * k + 1];
            const double level = kind == kHiddenBeam ? barLevel - 8 : barLevel;
            // The last argument is the layer index, or -1 when the region has only one layer.
            MySteel run(this, kind, static_cast<std::uint16_t>(region.count), notation, startDistance,
                        region.corners[0] + o1, region.corners[1] + o2, region.corners[2] + o1,
                        region.corners[3] + o2, level, layers == 2 ? k : -1);
            run.SetEnds(std::move(left), std::move(right), RoundingStep(kind),
                        kind == kHiddenBeam ? L"暗梁" : kind == kStrengtheningBars ? L"加强筋" : L"");
            const std::vector<ZSteelSegment>& pieces = k == 0 ? segments1 : segments2;
            if (!pieces.empty()) run.SetSegments(pieces);
            if (beam) run.lowerLevel = bottomLevel + beamBars.Spec().DiameterInt() + 8;
            runs.push_back(std::move(run));
        }
        if (kind == kHiddenBeam) {
            sys::RebarSpacingSpec stirrup;
            stirrup.Set(spec.Spec(), static_cast<unsigned>(spec.Spacing()));
            const int count = BarCountInLength((layoutTo - layoutFrom).Length(), spec.Spacing(), 50);
            // This uses barLevel itself, not the level 8 lower given to the run. For a thickness
            // of 400, a cover of 15 and 16 mm bars it is 400 - 15 - 15 - 16 = 354 before rounding.
            const std::int32_t height = RoundToStep(barLevel - bottomLevel - beamBars.Spec().DiameterInt(), 5);
            stirrups.emplace_back(this, count, stirrup, layoutFrom + direction * 50, barLevel, direction, beamWidth,
                                  height, 2, 2);
        }
    }
}

} // namespace gravik

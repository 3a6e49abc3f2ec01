// BeamCalcContext: construction, joining of spans into groups, the calculation in its fixed
// order of steps, and the reset of everything a calculation made.
#include "plugins/korvath/beamcalc/beam_calc_context.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/beamcalc/group_list_output.h"
#include "plugins/korvath/beamcalc/stirrup_ring_groups.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/small_stable_sort.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/side_bar_spec.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

// Two spans are joined when their ends lie at most this far apart.
constexpr double kJoinGap = 10.0;
// And when their adjoining segments run this close to one direction.
constexpr double kJoinCosine = 0.997;
// A beam whose spans deviate more than this from the first span's direction is not straight.
constexpr double kStraightCosine = 0.9999;

// Chain flags of the joined span models.
constexpr int kChainFirst = 96;
constexpr int kChainInner = 32;
constexpr int kChainLast = 160;

// A line of fewer than two points has no direction to give; callers that need a real one check the
// size first, as JoinSpans does.
sys::Point2d FirstDirection(const std::vector<sys::Point2d>& line) {
    if (line.size() < 2) return {};
    return line[1].Subtract(line[0]).Normalized();
}

sys::Point2d LastDirection(const std::vector<sys::Point2d>& line) {
    if (line.size() < 2) return {};
    return line.back().Subtract(line[line.size() - 2]).Normalized();
}

// Deletes an entity that may never have been added to a database.
void FreeEntities(std::vector<std::unique_ptr<sys::Entity>>& list) {
    list.clear();
}

} // namespace

// The other constructor delegates here, so the group lists have their kinds even when it returns
// early for a null beam.
BeamCalcContext::BeamCalcContext() {
    for (std::size_t i = 0; i < groupLists.size(); ++i)
        groupLists[i].kind = kGroupKinds[i];
}

// Sets up everything a calculation reads: elevations, supports, roofs, one calculator per span,
// levels, crossings and joined spans. The supports, partitions and caches are kept as pointers, so
// they have to outlive the context.
BeamCalcContext::BeamCalcContext(ZrdFoucs* calcBeam, const BeamSupportList* supportList, std::uint8_t option,
                                 const std::vector<CrossingItem>* crossingItems,
                                 const sys::PartitionObj* floorPartitions, const SupportPlanIndex* listIndex,
                                 const FloorCalcCaches* preparedCaches)
    : BeamCalcContext() {
    optionByte = option;
    floorCaches = preparedCaches;
    partitions = floorPartitions;
    beam = calcBeam;
    if (beam == nullptr) return;
    const std::uint64_t floorId = beam->BlockId();
    storeyHeight = FloorElevation(floorId);
    floorTopElevation = FloorTopElevation(floorId);
    floorElevation = floorTopElevation - storeyHeight;
    isFoundationBeam = beam->IsFoundationBeam() ? 1 : 0;
    extraFlag = false;
    const FloorCalcCaches& caches = floorCaches != nullptr ? *floorCaches : ModuleFloorCalcCaches();
    supports = supportList != nullptr && !supportList->empty() ? supportList : &caches.supports;
    // The index has to belong to the list in use. When an empty or null list falls back to the
    // cached supports, the cached index is taken and the one passed in is ignored.
    supportIndex = supports == &caches.supports ? &caches.index : listIndex;

    // The roofs of the beam's floor; a beam marked as following a roof on a floor without
    // roofs has its shape state cleared.
    TakeFloorRoofs(caches);
    // This has to come before FitToRoofs, which may set the shape mode anew for a bent beam.
    if (floorRoofs.empty() && (beam->shapeMode & ZrdFoucs::kShapeTopProfile) != 0) beam->shapeMode = 0;

    BuildCalculators(true);
    FitToRoofs();
    FillLevels();
    if (crossingItems != nullptr && !crossingItems->empty() && !calculators.empty())
        calculators.front()->CollectCrossings(*crossingItems);
    if (calculators.size() > 1 && !RoofBeamWithRoofSpans()) JoinSpans();
    if (!isFoundationBeam) {
        // The current floor counts as the top one when the database knows no next floor.
        // Foundation beams skip the whole test.
        if (sys::Database* database = sys::OpenDatabase())
            topFloorFlag = database->NextFloorId(database->CurrentFloorId()) == 0;
        // Below another floor the beam counts as the top one's when some support of the floor
        // is no member of the floor above.
        if (!topFloorFlag && supports != nullptr)
            topFloorFlag = std::any_of(supports->begin(), supports->end(),
                                       [](const std::unique_ptr<BeamSupport>& s) { return s != nullptr && !s->upperMember; });
    }
    if (!calculators.empty()) calculators.front()->TestEndSupports();
}

// The library numbers partitions from 1 and answers 0 for none; the calculation marks none
// with -1, as it does every bar of a floor without partitions.
std::int32_t BeamCalcContext::PartitionOfPoint(const sys::Point3d& point) const {
    if (partitions == nullptr) return -1;
    const sys::Point2d plan(point.x, point.y);
    const std::int32_t n = partitions->IndexOfPoint(&plan);
    return n > 0 ? n : -1;
}

std::int32_t BeamCalcContext::PartitionOfSegment(const sys::Point3d& a, const sys::Point3d& b) const {
    if (partitions == nullptr) return -1;
    const sys::PolyVertex start(a.x, a.y);
    const sys::Point2d end(b.x, b.y);
    const std::int32_t n = partitions->IndexOfEdge(&start, &end);
    return n > 0 ? n : -1;
}

BeamCalcContext::~BeamCalcContext() {
    // Reset calls into the calculators, so it has to run while they still exist.
    Reset();
    // Calculators go before the bars they never owned; the bars before the runs' owners.
    calculators.clear();
}

// A shorter preparation than the constructor's: supports come straight from the caches, and no end
// supports are searched, no crossings collected and no spans joined.
void BeamCalcContext::PrepareRoofPass(ZrdFoucs* calcBeam) {
    beam = calcBeam;
    if (beam == nullptr) return;
    const FloorCalcCaches& caches = floorCaches != nullptr ? *floorCaches : ModuleFloorCalcCaches();
    supports = &caches.supports;
    supportIndex = &caches.index;
    storeyHeight = FloorElevation(beam->BlockId());
    floorTopElevation = FloorTopElevation(beam->BlockId());
    floorElevation = floorTopElevation - storeyHeight;
    TakeFloorRoofs(caches);
    BuildCalculators(false);
    FitToRoofs();
    FillLevels();
}

void BeamCalcContext::BuildCalculators(bool full) {
    // This destroys the previous calculators, so raw pointers to them, such as owner, members or a
    // bar's startCalc, are no longer valid afterwards.
    calculators.clear();
    const int count = beam->SpanCount();
    for (int i = 0; i < count; ++i)
        calculators.push_back(std::make_unique<BeamRebarCalculator>(this, beam, i));
    if (!full) return;
    // A second loop, so that the calculators of all spans exist before the first search for end
    // supports begins.
    for (auto& c : calculators)
        c->FindEndSupports(isFoundationBeam != 0, OverrideMode());
}

// Decides between two treatments: one bent or deviating span makes the whole beam folded, and only
// a straight beam goes on to have its segments fitted to the roofs.
void BeamCalcContext::FitToRoofs() {
    if (calculators.empty() || beam == nullptr) return;
    const sys::Point2d reference = FirstDirection(calculators.front()->centreLine);
    for (auto& c : calculators) {
        // The absolute value lets a span drawn in the opposite direction pass as straight. The
        // limit of 0.9999 corresponds to about 0.8 degrees.
        const bool bent = c->centreLine.size() >= 3 ||
                          std::abs(FirstDirection(c->centreLine).Dot(reference)) < kStraightCosine;
        if (bent) {
            // An assignment, not an added bit: a top profile mark set earlier is lost, so the two
            // shapes are not combined here.
            beam->shapeMode = ZrdFoucs::kShapeFolded;
            return;
        }
    }
    FitSegmentsToRoofs();
}

// Walks the neighbouring pairs and gathers joined spans under the first of each run, which owns
// the others and is not in its own member list. With spans 0 to 3 where only the pair 2-3 is not
// joined, span 0 owns 1 and 2, and span 3 stands alone.
void BeamCalcContext::JoinSpans() {
    BeamRebarCalculator* runStart = nullptr;
    for (std::size_t i = 0; i + 1 < calculators.size(); ++i) {
        BeamRebarCalculator* a = calculators[i].get();
        BeamRebarCalculator* b = calculators[i + 1].get();
        // Joining needs free ends on both sides, exactly equal widths and real centre lines. The
        // sizes are tested here because the next step reads the first and last points.
        bool joined = IsFree(a->rightEnd) && IsFree(b->leftEnd) && a->section.width == b->section.width &&
                      a->centreLine.size() >= 2 && b->centreLine.size() >= 2;
        if (joined) {
            // The cosine of 0.997 allows about 4.4 degrees between the two adjoining segments.
            joined = LastDirection(a->centreLine).Dot(FirstDirection(b->centreLine)) >= kJoinCosine &&
                     b->centreLine.front().Subtract(a->centreLine.back()).Length() <= kJoinGap;
        }
        if (!joined) {
            if (runStart != nullptr) {
                // The last member was marked as an inner one when it was joined, since more could
                // have followed; now that the run ends it is marked again as the last.
                if (!runStart->members.empty() && runStart->members.back()->span != nullptr)
                    runStart->members.back()->span->SetChainFlags(kChainLast);
                runStart = nullptr;
            }
            continue;
        }
        if (runStart == nullptr) {
            runStart = a;
            if (a->span != nullptr) a->span->SetChainFlags(kChainFirst);
        }
        const bool lastSpan = i + 2 == calculators.size();
        if (b->span != nullptr) b->span->SetChainFlags(lastSpan ? kChainLast : kChainInner);
        b->owner = runStart;
        runStart->members.push_back(b);
        spansJoinedFlag = true;
    }
    if (runStart != nullptr && !runStart->members.empty() && runStart->members.back()->span != nullptr)
        runStart->members.back()->span->SetChainFlags(kChainLast);
    // The stations of the members: a member's group length is 0, its owner's the whole run.
    for (auto& c : calculators)
        c->station.end = c->station.start + static_cast<std::int32_t>(c->GroupLength());
}

// Runs the steps in a fixed order, each working on the bars left by the ones before, then sorts
// the groups and writes them out. Flags of -1 ask for everything; otherwise the low two bits
// together admit the spacer bars and bit 8 the stirrup part. Returns 1 when both shape bits are
// set, otherwise 0, also when there is nothing to calculate.
int BeamCalcContext::Calculate(std::vector<std::unique_ptr<sys::Entity>>* barOutput,
                               std::vector<std::unique_ptr<sys::Entity>>* ringOutput,
                               std::vector<std::unique_ptr<sys::Entity>>* groupOutput,
                               std::vector<std::unique_ptr<sys::Entity>>* fixedBars, CreatedHangers* created,
                               std::uint64_t key, int flags,
                               const std::vector<std::vector<BeamSpanModel::ExtraStirrupRange>>* extraRanges) {
    if (beam == nullptr) return 0;
    // Tested before the resets, so a refused call leaves the results of the previous calculation
    // in place.
    if (OptionBit0() && OptionBit1()) return 1;
    // Both resets are needed: this one frees the scratch entities, the next one frees the bars and
    // clears the span extensions.
    Reset();
    ResetCalculation();
    beam->SetHandEdited(false);
    if (calculators.empty()) return 0;
    beam->slopeLines = roofSegments;
    BeamRebarCalculator* first = calculators.front().get();
    first->SetUp();
    if (OptionBit0()) first->BreakAtPlanKinks();
    if (OverrideMode()) {
        first->FitBarsToSlopedTop();
        first->BreakAtProfileKinks();
    }
    first->ApplyBarRules(flags);
    first->CollectSideBarOffsets();
    first->ComputeStirrupRunOn();
    first->BuildStirrupZones();
    first->AdjustBarsAtSteelColumns();
    first->LapMidBars();
    // Spacer bars need both layers: flags of 3 or 7 pass, 1 or 2 alone do not.
    const bool topAndBottom = flags == -1 || (flags & 3) == 3;
    if (topAndBottom && !OverrideMode() && ModuleBeamSettings().PadCalculate())
        first->PlaceSpacerBars();
    first->JoinAtMiddleSupports();
    first->AnchorBarEnds();
    first->BendAtLevelChanges();
    if (!isFoundationBeam) first->StaggerBottomRows();
    // In override mode the joint placement below is forced and cuts the bars itself; only
    // outside it are the joints fitted to the slope lines first.
    if (!OverrideMode()) first->FitJointsToSlopeLines();
    // Computed once and given to both the joint placement and the hand-over, so the two work under
    // the same condition.
    const bool force = OptionBit0() || OverrideMode() || extraFlag || spansJoinedFlag;
    // Every output call below takes this row context, so it has to be filled before the first of
    // them.
    rowContext = RowContext::FromCalculators(calculators, overrideFlag);
    first->PlaceBarJoints(force, flags, 0);
    first->HandOverBars(flags, force);
    stepList.clear();
    // Top and bottom runs are grouped by code before they are sorted; the four lists after them
    // are sorted by key alone.
    RegroupBarRuns(true);
    RegroupBarRuns(false);
    for (GroupSlot slot : {kSideSlot, kSideTieSlot, kDiagonalSlot, kCrossSlot})
        SortRunsByKey(GroupList(slot).runs);
    for (GroupSlot slot : {kTopSlot, kSideSlot, kBottomSlot})
        OutputBarGroups(GroupList(slot), barOutput, key, rowContext);
    if (beam->SpecialEndMode() && beam->shapeMode == 0 && flags == -1) {
        OutputBarGroups(GroupList(kCrossSlot), barOutput, key, rowContext);
        OutputBarGroups(GroupList(kDiagonalSlot), barOutput, key, rowContext);
    }
    OutputFixedBarGroups(GroupList(kSpacerSlot), fixedBars, key, rowContext);
    if (flags == -1 || (flags & 8) != 0) {
        if (ModuleBeamSettings().AddedStirrupsAtLaps()) {
            if (flags == -1) {
                // Only the laps are marked: marking the whole run of every top and bottom bar
                // would turn every span into one close-spaced zone, where the setting asks for
                // added stirrups at the laps alone.
                if (barOutput != nullptr) MarkLapStretches(*barOutput);
                CloseSpanMarks();
            } else if (extraRanges != nullptr) {
                // Stops at the shorter of the two lists, so spans without an entry keep the ranges
                // they have.
                for (std::size_t i = 0; i < calculators.size() && i < extraRanges->size(); ++i) {
                    if (calculators[i]->span != nullptr)
                        calculators[i]->span->extraStirrupRanges = (*extraRanges)[i];
                }
            }
        }
        first->CreateTransverseBars(created, key);
        first->HandOverTieGroups(flags);
        OutputBarGroups(GroupList(kHaunchSlot), barOutput, key, rowContext);
        // The rings of all spans are collected first and grouped in one call, so the grouping sees
        // the whole beam at once.
        std::vector<RingBundle> bundles;
        for (auto& c : calculators)
            c->CollectRings(bundles);
        if (ringOutput != nullptr) FormRingGroups(*this, bundles, key, *ringOutput);
        OutputBarGroups(GroupList(kSingleLegSlot), groupOutput, key, rowContext);
        OutputBarGroups(GroupList(kSideTieSlot), groupOutput, key, rowContext);
    }
    return 0;
}

namespace {

// A run through all spans anchored at both ends first, then by the span a run starts in.
int RunKey(const BarRun& run) {
    // The first bar speaks for its run. A run without one gets the highest key and goes to the
    // end.
    return run.bars.empty() || run.bars.front() == nullptr ? INT_MAX : run.bars.front()->OrderKey();
}

} // namespace

void BeamCalcContext::SortRunsByKey(std::vector<BarRun>& runs) {
    // The sort is stable, so runs with equal keys, such as several starting in one span, keep the
    // order in which they were handed over.
    SmallStableSort(runs.begin(), runs.end(),
                    [](const BarRun& a, const BarRun& b) { return RunKey(a) < RunKey(b); });
}

// Brings runs of the same code together and sorts each bucket by key. Buckets keep the order in
// which their codes first appear: codes A, B, A come out as A, A, B.
void BeamCalcContext::RegroupBarRuns(bool top) {
    BarGroup& list = top ? TopBars() : BottomBars();
    std::vector<std::vector<BarRun>> buckets;
    for (BarRun& run : list.runs) {
        auto it = std::find_if(buckets.begin(), buckets.end(),
                               [&](const std::vector<BarRun>& b) { return b.front().code == run.code; });
        if (it == buckets.end()) {
            buckets.emplace_back();
            // Taken anew because adding a bucket may move the storage and leave the old iterator
            // invalid.
            it = buckets.end() - 1;
        }
        it->push_back(std::move(run));
    }
    list.runs.clear();
    for (auto& bucket : buckets) {
        SortRunsByKey(bucket);
        for (BarRun& run : bucket)
            list.runs.push_back(std::move(run));
    }
}

// Empties the runs and frees the scratch entities but keeps the bars themselves; those go in
// ResetCalculation.
void BeamCalcContext::Reset() {
    for (auto& c : calculators) {
        c->ClearBarGroups();
        c->startExtensionOpen = 1;
        c->endExtensionOpen = 1;
    }
    for (BarGroup& g : groupLists)
        g.runs.clear();
    stepList.clear();
    FreeEntities(scratchBars);
}

void BeamCalcContext::ResetCalculation() {
    for (auto& c : calculators) {
        if (c->span != nullptr) c->span->SetExtension(0, 0, 0);
        c->startExtensionOpen = 1;
        c->endExtensionOpen = 1;
        c->ResetBarGroups();
    }
    for (BarGroup& g : groupLists)
        g.runs.clear();
    // Freed last, because the runs cleared above hold plain pointers to these bars.
    allBars.clear();
}

// Takes ownership and hands back a plain pointer for the runs. The pointer survives growth of the
// list, since only the owning pointers move, and ends with ResetCalculation or the context.
BeamBar* BeamCalcContext::AdoptBar(std::unique_ptr<BeamBar> bar) {
    if (bar == nullptr) return nullptr;
    allBars.push_back(std::move(bar));
    return allBars.back().get();
}

void BeamCalcContext::RegisterBars(const BarGroup& group) {
    // Every bar is taken into the list when it is made (AdoptBar); registering a group
    // only has to keep a run from pointing at a bar the list does not hold.
    (void)group;
}

bool BeamCalcContext::HoldsBar(const BeamBar* bar) const {
    // Compares addresses without reading the bar, in time proportional to the number of bars.
    return std::any_of(allBars.begin(), allBars.end(), [bar](const auto& b) { return b.get() == bar; });
}

void BeamCalcContext::AddBar(std::unique_ptr<sys::Entity> bar) {
    // These entities are a separate store from the calculated bars and live until the next Reset.
    if (bar != nullptr) scratchBars.push_back(std::move(bar));
}

// Reads the beam's shape mode, not optionByte, and so follows any change FitToRoofs makes to it.
bool BeamCalcContext::OptionBit0() const {
    return beam != nullptr && (beam->shapeMode & ZrdFoucs::kShapeFolded) != 0;
}

bool BeamCalcContext::OptionBit1() const {
    return beam != nullptr && (beam->shapeMode & ZrdFoucs::kShapeTopProfile) != 0;
}

// Not the opposite of the two tests above: without a beam all three answer false.
bool BeamCalcContext::BeamUnflagged() const {
    return beam != nullptr && beam->shapeMode == 0;
}

// The choices are packed as two-bit fields, top in bits 0-1 and bottom in bits 2-3. The field is
// cleared before the new value goes in; a value of 5 is clamped to 2, which for the bottom is
// stored as 8.
void BeamCalcContext::SetJoinChoice(int value, bool top) {
    const int v = std::clamp(value, 0, 2);
    const int shift = top ? 0 : 2;
    optionByte = static_cast<std::uint8_t>((optionByte & ~(3 << shift)) | (v << shift));
}

void BeamCalcContext::SetThirdChoice(int value) {
    const int v = std::clamp(value, 0, 2);
    // The third field sits in bits 4-5, above the two join choices, so setting it leaves those as
    // they are: a value of 1 is stored as 16.
    optionByte = static_cast<std::uint8_t>((optionByte & ~(3 << 4)) | (v << 4));
}

void BeamCalcContext::MarkIncomplete() {
    if (beam != nullptr) beam->SetCalcIncomplete(true);
}

void BeamCalcContext::MarkBeam() {
    if (beam != nullptr) beam->SetCalcIncomplete(true);
}

// Brings the calculators' torsion marks back in line with the spans, which hold the side bar
// specification.
void BeamCalcContext::RefreshSpanFlags() {
    for (const auto& c : calculators) {
        if (c == nullptr || c->span == nullptr) continue;
        SideBarSpec bars;
        QueryBeamSpan(*c->span, kSpanSideBars, c->beam, &bars);
        c->sideBarsTorsion = (bars.flags & SideBarSpec::kTorsion) != 0 ? 1 : 0;
    }
}

// Only widens the range passed in, so the caller has to give starting values: a max of 0 stays 0
// when all levels are negative. Either pointer may be null.
void BeamCalcContext::LevelRange(int* max, int* min) const {
    for (const auto& c : calculators) {
        for (int level : c->topLevels) {
            if (max != nullptr && level > *max) *max = level;
            if (min != nullptr && level < *min) *min = level;
        }
    }
}

void BeamCalcContext::SpanRecordsOf(int spanNumber, std::vector<SpanRecord>* out) const {
    if (out == nullptr) return;
    for (const SpanRecord& r : spanRecords) {
        // Matching records are appended in their stored order; whatever the caller's list already
        // holds stays.
        if (r.spanNumber == spanNumber) out->push_back(r);
    }
}

} // namespace korvath

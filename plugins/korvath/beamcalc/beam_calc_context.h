// BeamCalcContext: the working record in which the bars of one beam are computed. It owns one
// calculator per span (linked into a chain and joined into groups), every computed bar, the
// nine group lists the calculation fills by group kind, and it runs the calculation steps in
// their fixed order.
//
//   beam_calc_context.cpp              construction, joining of spans, calculation, reset
//   beam_calc_context_supports.cpp     support search at span ends, slab and level queries
//   beam_calc_context_marks.cpp        stretches of the spans that get extra stirrups
//   beam_calc_context_roofs.cpp        the beam's lines fitted to the floor's roofs, levels
//   floor_calc_caches.cpp              the module-wide caches of one floor
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/slope_line.h"
#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/crossing_record.h"
#include "plugins/korvath/beamcalc/row_context.h"
#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/roof/plane_face.h"
#include "plugins/korvath/supports/beam_support.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class Entity;
class PartitionObj;
} // namespace sys

namespace korvath {

class BeamBar;
struct FloorCalcCaches;
class ZrdDiaoJin;
class ZrdFoucs;
struct SupportHit;
struct SupportPart;
class SupportPlanIndex;

// A record of the step list that carries a span number.
struct SpanRecord {
    std::int32_t spanNumber = 0;
    std::int32_t start = 0;
    std::int32_t length = 0;
};

// The absolute difference of a support piece's two levels; 0 when either is not known.
int LevelGap(const SupportPart& part);
// Whether the crossing of a probe along `direction` with a beam's outline lies too far
// behind the probe's start for the end to run into that beam: behind it at all, or, on an
// edge within 45 degrees of the direction, by more than 0.45 of the beam's width `size`.
bool IsBelowCrossingLimit(const sys::Point2d& direction, const SupportHit& crossing, double size);

class BeamCalcContext {
public:
    // Positions of the group lists by kind.
    enum GroupSlot : int {
        kTopSlot = 0,   // kind 1
        kSideSlot,      // kind 3
        kBottomSlot,    // kind 2
        kSingleLegSlot, // kind 9
        kSideTieSlot,   // kind 10
        kHaunchSlot,    // kind 7
        kDiagonalSlot,  // kind 12
        kCrossSlot,     // kind 11
        kSpacerSlot,    // kind 4
    };
    static constexpr std::int32_t kGroupKinds[9] = {1, 3, 2, 9, 10, 7, 12, 11, 4};

    // The full construction for a calculation: one calculator per span, supports at the
    // ends, spans joined into groups, end support tests. `supports` (not owned) is handed to
    // the first calculator; `crossingItems` may be null. `partitions` (not owned) is the
    // floor's partitions, null when the floor has none. `supportIndex` (not owned) is the plan
    // index of a handed list, built once for its floor; the floor caches have their own.
    // `floorCaches` (not owned) are the prepared caches of the beam's floor, null for the
    // module's.
    BeamCalcContext(ZrdFoucs* beam, const BeamSupportList* supports, std::uint8_t optionByte,
                    const std::vector<CrossingItem>* crossingItems = nullptr,
                    const sys::PartitionObj* partitions = nullptr,
                    const SupportPlanIndex* supportIndex = nullptr,
                    const FloorCalcCaches* floorCaches = nullptr);
    // The reduced construction of the roof pass; PrepareRoofPass finishes it.
    BeamCalcContext();
    BeamCalcContext(const BeamCalcContext&) = delete;
    BeamCalcContext& operator=(const BeamCalcContext&) = delete;
    ~BeamCalcContext();

    void PrepareRoofPass(ZrdFoucs* beam);

    // The hanger bar entities of a calculation, each with the partition of its first placement.
    using CreatedHangers = std::vector<std::pair<std::int32_t, std::unique_ptr<ZrdDiaoJin>>>;

    // Runs the steps. flags -1 everything, bit 0 top bars, bit 1 bottom bars, bit 3 stirrups
    // and hangers. The outputs receive new rebar entities; each may be null, and without
    // `created` no hanger bars are made. 1 when the beam is refused (not straight and
    // following a roof), else 0.
    // `extraRanges`, per span index, are the stretches that get added stirrups at laps when
    // only part of the bars is computed (the beam rebar editor measures them on its rows);
    // a calculation of everything marks the laps of its own bar output instead.
    int Calculate(std::vector<std::unique_ptr<sys::Entity>>* barOutput,
                  std::vector<std::unique_ptr<sys::Entity>>* ringOutput,
                  std::vector<std::unique_ptr<sys::Entity>>* groupOutput,
                  std::vector<std::unique_ptr<sys::Entity>>* fixedBars, CreatedHangers* created,
                  std::uint64_t key, int flags,
                  const std::vector<std::vector<BeamSpanModel::ExtraStirrupRange>>* extraRanges = nullptr);
    // Every span reset, the group lists emptied and every bar and scratch entity freed.
    void Reset();
    // Before each calculation: stirrup extensions cleared, groups emptied, all bars freed.
    void ResetCalculation();

    // ---- Bars ----
    // Takes a new bar into the list of all bars and answers it.
    BeamBar* AdoptBar(std::unique_ptr<BeamBar> bar);
    // The bars of the group already held stay; bars not held are ignored (their owner keeps
    // them), so that a run never points at a bar this context frees twice.
    void RegisterBars(const BarGroup& group);
    bool HoldsBar(const BeamBar* bar) const;
    std::size_t BarCount() const { return allBars.size(); }
    void AddBar(std::unique_ptr<sys::Entity> bar);

    // ---- Options and queries ----
    bool OptionBit0() const;
    bool OptionBit1() const;
    bool OverrideMode() const { return OptionBit1() && overrideFlag != 0; }
    bool BeamUnflagged() const;
    bool RoofBeamWithRoofSpans() const { return OptionBit1() && roofSpanFlag; }
    int JoinChoice(bool top) const { return top ? (optionByte & 3) : ((optionByte >> 2) & 3); }
    int ThirdChoice() const { return (optionByte >> 4) & 3; }
    void SetJoinChoice(int value, bool top);
    void SetThirdChoice(int value);
    void MarkIncomplete();
    void MarkBeam();
    // Each span's stirrup flag again from its side bars as the span now answers them, so
    // that side bars changed after the calculation key the span's stirrup groups.
    void RefreshSpanFlags();
    void LevelRange(int* max, int* min) const;
    void SpanRecordsOf(int spanNumber, std::vector<SpanRecord>* out) const;
    // ---- Stretches that get extra stirrups (beam_calc_context_marks.cpp) ----
    // The marks are the spans' extra stirrup ranges, measured along each calculator's
    // centre line from its first point.
    void ClearSpanMarks();
    // Sorts and merges the marks of every span.
    void CloseSpanMarks();
    // Marks, on every span that the plan segment a-b runs along, the stretch it covers.
    void MarkBarStretches(const sys::Point2d& a, const sys::Point2d& b);
    // Marks the lap regions of the top and bottom bar entities of a bar output.
    void MarkLapStretches(const std::vector<std::unique_ptr<sys::Entity>>& barOutput);
    void RegroupBarRuns(bool top);
    static void SortRunsByKey(std::vector<BarRun>& runs);

    BarGroup& GroupList(GroupSlot slot) { return groupLists[static_cast<std::size_t>(slot)]; }
    BarGroup& TopBars() { return GroupList(kTopSlot); }
    BarGroup& SideBars() { return GroupList(kSideSlot); }
    BarGroup& BottomBars() { return GroupList(kBottomSlot); }

    // ---- Partitions ----
    // The partition of a plan point, or of the straight plan segment from a to b; -1 when
    // it lies in none or the floor has no partitions.
    std::int32_t PartitionOfPoint(const sys::Point3d& point) const;
    std::int32_t PartitionOfSegment(const sys::Point3d& a, const sys::Point3d& b) const;

    // ---- Supports (beam_calc_context_supports.cpp) ----
    // The support pieces at each end of the centre line whose list is given.
    void FindSupports(bool useProfile, const std::vector<sys::Point2d>& line,
                      const notation::BeamSection& section, std::vector<SupportPart*>* startList,
                      std::vector<SupportPart*>* endList, const int levels[2]);
    // The pieces at one end: end point, outward direction and the end's level; an end that
    // follows its span's top profile holds only beams to that level.
    void CollectCrossingSupports(const sys::Point2d& endPoint, const sys::Point2d& outward,
                                 const notation::BeamSection& section, int level, bool followsProfile,
                                 std::vector<SupportPart*>* out);
    // The largest slab thickness over the band at the level; 0 when none.
    void SlabThicknessOver(int* thickness, const std::vector<sys::Point2d>& band, int level) const;
    // Raises max to the level gap of every slab at the level that holds the outline or lies
    // inside it.
    void MaxLevelGap(int* max, const std::vector<sys::Point2d>& outline, int level) const;

    // ---- Data ----
    std::vector<BarRun> stepList;
    bool topFloorFlag = false;
    bool roofSpanFlag = false;
    bool spansJoinedFlag = false;
    ZrdFoucs* beam = nullptr;
    std::array<BarGroup, 9> groupLists;
    std::uint8_t isFoundationBeam = 0;
    std::vector<std::unique_ptr<BeamRebarCalculator>> calculators;
    std::int32_t floorElevation = 0;
    std::int32_t floorTopElevation = 0;
    std::int32_t storeyHeight = 0;
    std::vector<SlopeLine> roofSegments;
    // The roofs of the beam's floor (floor frame), copied from the floor caches, and whether
    // they apply: the beam reaches below the highest of them.
    std::vector<PlaneFace> floorRoofs;
    // The floor's partition boundaries, for the beam rebar editor's partition marks; the
    // calculation itself asks `partitions`.
    std::vector<sys::PartitionEdge> partitionEdges;
    bool roofApplies = false;
    std::vector<SlopeLine> secondRoofList;
    bool extraFlag = false;
    std::vector<SpanRecord> spanRecords;
    // Passed on to the group outputs; the context never sets it.
    void* outputSink = nullptr;
    std::uint8_t optionByte = 0;
    std::vector<std::unique_ptr<sys::Entity>> scratchBars;
    std::uint8_t arcFlag = 0;
    std::uint8_t overrideFlag = 0;
    std::uint8_t anchorageSwitch = 0;
    std::vector<CrossingRecord> crossingRecords;
    // The floor caches the context reads, null for the module's. Not owned.
    const FloorCalcCaches* floorCaches = nullptr;
    // The support records searched at span ends: those of the floor caches unless a caller
    // handed its own list. Not owned.
    const BeamSupportList* supports = nullptr;
    // The plan index of `supports`, null or built for another list when there is none: the
    // searches then walk the whole list. Not owned.
    const SupportPlanIndex* supportIndex = nullptr;
    // The floor's partitions; null when the floor has none. Not owned.
    const sys::PartitionObj* partitions = nullptr;
    // What naming and grouping the handed-over rows read of the calculators; filled by
    // Calculate once the spans are set up.
    RowContext rowContext;

private:
    void BuildCalculators(bool full);
    void JoinSpans();
    void FitToRoofs();
    void FillLevels();
    // Steps 2-5 of FitToRoofs (beam_calc_context_roofs.cpp): the beam's lines draped over
    // the floor roofs become its roof segments.
    void FitSegmentsToRoofs();
    // The floor roofs of the caches and whether the beam lies under them.
    void TakeFloorRoofs(const FloorCalcCaches& caches);

    // Every computed bar; runs only point into it.
    std::vector<std::unique_ptr<BeamBar>> allBars;
};

} // namespace korvath

// BeamRebarCalculator: the rebar calculator of one span of a beam. The calculation context
// creates one per span, links them into a chain and joins spans that meet without a support
// into groups; every calculation step is called on the first calculator and walks the chain
// group by group (NextGroup).
//
// The operations are spread over files by concern:
//   beam_rebar_calculator.cpp          construction, chain and group accessors, group reset
//   calculator_span_ends.cpp           end records, support search, crossings, end tests
//   calculator_cut_offs.cpp            cut-off positions and bar layout along the span
//   calculator_hand_over.cpp           hand-over to the context, end queries, slab, kinds
//   calculator_set_up.cpp              set-up: levels, group position, longitudinal bars
//   calculator_set_up_extras.cpp       set-up: side bars, coupling-beam bars, haunches
//   calculator_later_steps.cpp         the steps that later work fills in (marked stubs)
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/beam_station.h"
#include "plugins/korvath/beamcalc/calc_stirrup_zone.h"
#include "plugins/korvath/beamcalc/crossing_record.h"
#include "plugins/korvath/beamcalc/span_end.h"
#include "plugins/korvath/beamcalc/stirrup_ring.h"
#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/notation/haunch_spec.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class BeamCalcContext;
class BeamSpanModel;
class ZrdFoucs;
class BeamBar;
struct SlopeLine;

// Bar position codes, kept at each end of a bar with the calculator at that end.
enum BarPositionCode : std::uint32_t {
    kBarFreeEnd = 1,
    kBarAtStartSupport = 2,
    kBarCutInSpan = 3,
    kBarAtEndSupport = 4,
    kBarAtLevelChange = 6,
};

class BeamRebarCalculator;

// The run lists of a group of calculators: calculator pointers, not owned.
using CalculatorRun = std::vector<BeamRebarCalculator*>;

class BeamRebarCalculator {
public:
    // The context clears and builds the calculator for span `spanIndex` of the beam and
    // appends it to its list afterwards; the chain links are taken from that list.
    BeamRebarCalculator(BeamCalcContext* context, ZrdFoucs* beam, int spanIndex);
    // A calculator outside any context, as the bar operations see one: no span, no chain.
    BeamRebarCalculator() = default;
    BeamRebarCalculator(const BeamRebarCalculator&) = delete;
    BeamRebarCalculator& operator=(const BeamRebarCalculator&) = delete;
    ~BeamRebarCalculator();

    // ---- Data, in declaration order of the model ----
    std::int32_t sideCover = 0;
    std::int32_t topCover = 0;
    std::int32_t bottomCover = 0;
    std::int32_t topLevel = 0;
    double length = 0.0;
    std::int32_t topBarLevel = 0;
    std::int32_t bottomBarLevel = 0;
    ZrdFoucs* beam = nullptr;
    BeamCalcContext* context = nullptr;
    notation::BeamSection section;
    notation::HaunchSpec haunch;
    sys::Line3d leftHaunchLine;
    sys::Line3d rightHaunchLine;
    std::uint8_t sideBarsTorsion = 0;
    std::int32_t sideBarRowCount = 0;
    std::uint8_t hasArc = 0;
    // Set on the first (start) and the last (end) calculator of the beam only.
    std::uint8_t startSupportHolds = 0;
    std::uint8_t endSupportHolds = 0;
    std::uint8_t startExtensionOpen = 1;
    std::uint8_t endExtensionOpen = 1;
    BeamStation station;
    std::vector<CalcStirrupZone> stirrupZones;
    // Set while this calculator's group is recomputed alone: steps stop after it.
    std::uint8_t singleGroup = 0;
    std::uint8_t variableHeight = 0;
    std::int32_t spanIndex = 0;
    BeamRebarCalculator* next = nullptr;
    BeamRebarCalculator* previous = nullptr;
    // The calculators joined to this one, in span order; this one is their owner.
    std::vector<BeamRebarCalculator*> members;
    BeamRebarCalculator* owner = nullptr;
    std::vector<CalculatorRun> topLevelRuns;
    std::vector<CalculatorRun> bottomLevelRuns;
    std::vector<CalculatorRun> sideBarRuns;
    std::vector<CalculatorRun> stirrupRuns;
    SpanEnd leftEnd;
    SpanEnd rightEnd;
    std::int32_t slabThickness = 0;
    std::vector<std::int32_t> sideBarOffsets;
    std::vector<std::int32_t> topLevels;
    BeamSpanModel* span = nullptr;
    std::vector<CrossingRecord> crossings;
    // The span's centre line, arcs divided into points; its ends are moved onto the
    // supports found there.
    std::vector<sys::Point2d> centreLine;
    std::vector<sys::Point3d> topProfileA;
    std::vector<sys::Point3d> topProfileB;
    BarGroup topMidBars;
    BarGroup topLeftBars;
    BarGroup topRightBars;
    BarGroup sideBars;
    BarGroup bottomMidBars;
    BarGroup bottomLeftBars;
    BarGroup bottomRightBars;
    std::vector<StirrupRing> stirrupRings;
    std::vector<KeyedStirrupRing> keyedStirrupRings;
    BarGroup singleLegBars;
    BarGroup sideBarTies;
    BarGroup haunchBars;
    BarGroup couplingDiagonalBars;
    BarGroup couplingCrossBars;
    BarGroup spacerBars;

    // ---- Chain and group accessors ----
    BeamRebarCalculator* First();
    BeamRebarCalculator* Last();
    BeamRebarCalculator* Owner() { return owner != nullptr ? owner : this; }
    // The first calculator of the next group; null after the last group.
    BeamRebarCalculator* NextGroup();
    // The calculator before this group; null before the first group.
    BeamRebarCalculator* PreviousGroup();
    BeamRebarCalculator* GroupLast();
    // 0 for a member; else the length of the whole group.
    double GroupLength() const;
    // The group's centre line appended to the list, the junction points dropped.
    void AppendGroupCentreLine(std::vector<sys::Point2d>& list) const;
    // Whether this group's bars go on into the neighbouring span: 1 top at the start, 2 top
    // at the end, 3 bottom at the start, 4 bottom at the end.
    bool NeighbourContinues(int code);
    // The groups with their kinds and empty runs; rings and run lists emptied.
    void ResetBarGroups();
    // The longitudinal and spacer groups emptied; the bars stay with the context.
    void ClearBarGroups();

    // The group of bars starting at a position: 2 start support, 3 inside the span, 4 end
    // support; category 1 the top groups, anything else the bottom groups. Null for other
    // positions.
    BarGroup* GroupAt(std::uint32_t position, int category);

    // ---- Span ends (calculator_span_ends.cpp) ----
    // Builds both end records, searches the supports there and moves the centre line's end
    // points onto them.
    void FindEndSupports(bool isFoundation, bool profileFlag);
    // Where the crossing items cut the beam; appended to the context; walks the groups.
    void CollectCrossings(const std::vector<CrossingItem>& items);
    // Whether the supports at the beam's two ends take the bars' anchorage; walks the chain.
    void TestEndSupports();

    // ---- Cut-offs and layout (calculator_cut_offs.cpp) ----
    void ComputeCutOffs(BarGroup& group, int mode, int zone);
    std::int32_t CutOffForRow(int row, int mode, RebarSpec spec, bool atStart);
    void LayBarsAlongSpan(BarGroup& group, double layLength);
    void JoinHaunchBarsAcross();
    // The bottom bars (top bars of a foundation beam) anchored into the span's haunch instead
    // of the support: 1 at the start, 0 at the end of the group.
    void CutAtHaunch(int atStart);

    // ---- Hand-over and end queries (calculator_hand_over.cpp) ----
    void HandOverBars(int flags, bool force);
    void HandOverTieGroups(int flags);
    static void SetBarStatus(BarGroup& group, std::uint8_t value);
    BarGroup& EndGroup(int kind, bool atStart);
    int EndCondition(bool atStart);
    void FindSlabThickness();
    void MarkSpanKinds();

    // ---- Top profile and face strips (span_top_profile.cpp) ----
    // The span's top profile cut from the context's slope lines, its face strips (four
    // corners each in topProfileA and topProfileB) and its distinct levels.
    void BuildTopProfile();
    // A flat profile at the level for a span outside the sloped stretch, with its strips.
    void MakeFlatTopFaces(int level);
    // The beam's centre and side lines appended to the context's slope lines, a new line
    // wherever the beam turns or changes width.
    void AddBeamLines(bool noEndStretches);
    // The stretch where the line enters the supports at this span's start (or end).
    void MarkLineStretch(SlopeLine& line, bool atStart);

    // ---- Set-up (calculator_set_up.cpp, calculator_set_up_extras.cpp) ----
    void SetUp();
    // Appends the member to the last run when its bar level (top or bottom) equals that of
    // the run's last calculator, else opens a new run with it.
    static void AddToLevelRun(BeamRebarCalculator* member, std::vector<CalculatorRun>& runs, bool isTop);

    // ---- Steps that later work fills in (calculator_later_steps.cpp) ----
    void BreakAtPlanKinks();
    void FitBarsToSlopedTop();
    void BreakAtProfileKinks();
    void ApplyBarRules(int flags);
    void CollectSideBarOffsets();
    void ComputeStirrupRunOn();
    void BuildStirrupZones();
    void AdjustBarsAtSteelColumns();
    void LapMidBars();
    void PlaceSpacerBars();
    void JoinAtMiddleSupports();
    void AnchorBarEnds();
    void BendAtLevelChanges();
    void StaggerBottomRows();
    void FitJointsToSlopeLines();
    void PlaceBarJoints(bool force, int flags, int mode);
    void CreateTransverseBars();
    void CollectRings(std::vector<KeyedStirrupRing>& out);

private:
    // Set-up helpers.
    void SetUpGroup();
    void SetUpExtras(int state, bool topOpen, bool bottomOpen, int coverPlus4);
    void BuildSideBars(int state, int coverPlus4);
    void BuildCouplingBars(int coverPlus4);
};

// Puts the merged bar in place of the absorbed one in the calculator's rows of the
// category, starting with the group of the given start position and going on through the
// later groups the absorbed bar ran over.
void ReplaceBarInRows(BeamRebarCalculator* calculator, BeamBar* merged, const BeamBar* absorbed,
                      std::uint32_t startKind, int category);
// The same operation under the name the cut-off steps use.
inline void ReplaceBarInZones(BeamRebarCalculator* calculator, BeamBar* merged, const BeamBar* absorbed,
                              std::uint32_t zone, int top) {
    ReplaceBarInRows(calculator, merged, absorbed, zone, top);
}

} // namespace korvath

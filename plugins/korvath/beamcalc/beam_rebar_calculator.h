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
//   calculator_slope_steps.cpp         bar rules and the joints along the roofs' slope lines
//   bar_end_anchorage.cpp              anchorage of bar ends at supports
//   cantilever_tip_ends.cpp            bar ends at cantilever tips
//   extra_group_anchorage.cpp          anchorage of coupling-beam groups and haunch bars
//   mid_bar_laps.cpp                   laps of mid-span bars with the support bars
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/beam_station.h"
#include "plugins/korvath/beamcalc/calc_stirrup_zone.h"
#include "plugins/korvath/beamcalc/crossing_record.h"
#include "plugins/korvath/beamcalc/span_end.h"
#include "plugins/korvath/beamcalc/stirrup_ring.h"
#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/notation/haunch_spec.h"
#include "plugins/korvath/roof/plane_face.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class BeamCalcContext;
class BeamSpanModel;
class ZrdFoucs;
class BeamBar;
class ZrdGroupRing;
class ZrdDiaoJin;
struct SpanMark;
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

    // The span is one of a foundation beam; never outside a context.
    bool OnFoundationBeam() const;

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
    // The span's upper faces (at the top bars' cover) and lower faces (at the bottom bars'),
    // that bars are draped on and broken ends shot at.
    std::vector<PlaneFace> topProfileA;
    std::vector<PlaneFace> topProfileB;
    // How far below the span's top, square to it, the upper faces lie: the side cover they
    // were built with under a sloped top, 0 on a flat one. Bars are laid on the faces raised
    // back by this onto the top, then lowered by their own depth.
    std::int32_t topFaceDepth = 0;
    // The faces were built from the span's sloped top profile, at the side cover below it,
    // not as the flat top of a span outside the sloped stretch.
    bool faceStripsOnProfile = false;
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
    // How deep, in mm, the supports at the span's start and at its end are along the beam's
    // line (a support crossed at an angle is deeper than it is wide); 0 at a free end.
    std::uint16_t LeftSupportWidth() const;
    std::uint16_t RightSupportWidth() const;
    // 0 for a member; else the length of the whole group.
    double GroupLength() const;
    // The group's centre line appended to the list, the junction points dropped.
    void AppendGroupCentreLine(std::vector<sys::Point2d>& list) const;
    // Its own centre line followed by each joined member's, every joint point once (unlike
    // the group centre line above, which drops them): the axis the editor lays a span out
    // along when it continues over joined segments.
    void JoinedAxis(std::vector<sys::Point2d>& out) const;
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
    // The span's top profile cut from the context's slope lines, its faces (one strip per
    // profile segment, under the roofs too) and its distinct levels.
    void BuildTopProfile();
    // The span's faces along its top profile: upper at the side cover below the top, lower
    // at the smaller height less the cover, each as wide as the section. The profile is cut
    // before the covers are read, so the set-up builds them again at the cover it reads.
    void BuildFaceStrips();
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

    // ---- The calculation steps, in the driver's order ----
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

    // ---- Stirrup ring groups (stirrup_ring_groups.cpp) ----
    // Adds this calculator's keyed rings to the bundles of a full calculation.
    void CollectRings(std::vector<RingBundle>& bundles);
    // The span's label ("左挑", "右挑", "%d跨"); kind becomes 1 for a left and 2 for a right
    // cantilever and is left unchanged otherwise.
    void SpanLabel(std::wstring& text, int& kind);
    // Merges this calculator's rings into the beam's ring groups (a single group recomputed).
    void MakeRingGroups(std::vector<std::unique_ptr<ZrdGroupRing>>& groups, std::uint64_t ownerId);

    // ---- Haunch and inner rings (haunch_rings.cpp) ----
    // Moves the point vertically onto the plane of the start (or end) haunch line, whose
    // direction is the plane's normal; a plane that holds the vertical leaves it unchanged.
    void ProjectOntoHaunch(sys::Point3d& point, bool atStart) const;
    // The number of longitudinal bars the inner rings of a stirrup with `legs` legs are laid
    // out on; `count` is kept when the chosen source has no rows, and becomes 0 when below
    // `legs` (inner_stirrup_layout.cpp).
    void ReferenceBarCount(int legs, int& count);

    // ---- Kinks, sloped tops (bar_kink_breaks.cpp, bars_on_sloped_top.cpp) ----
    // Runs a broken bar end on by `length` in plan, up to the beam side on the turn's side
    // (`sideSign`), and hooks it along `hook` when it reaches that side first.
    void ExtendBrokenEndInPlan(BeamBar& bar, sys::Point2d hook, int length, int sideSign, bool atStart);
    void BreakGroupInProfile(BarGroup& group);
    void DrapeBarsOnTop(BarGroup& group);
    void ExtendAlongTop(BeamBar& bar, int rowLevel, int length, bool atStart);

    // ---- Anchorage (bar_end_anchorage.cpp, cantilever_tip_ends.cpp, extra_group_anchorage.cpp) ----
    // Anchors the bar ends of one kind (1 top, 2 bottom, 3 side) at this group's two ends.
    void AnchorRowEnds(int kind);
    // The free-tip branch of AnchorRowEnds: bars ending at a cantilever tip.
    void AnchorTipEnds(int kind, bool atStart);
    // The coupling-beam groups (11 cross, 12 diagonal) and the haunch bars.
    void AnchorExtraGroup(int kind);
    void AnchorHaunchBars();

    // ---- Laps (mid_bar_laps.cpp) ----
    // Laps the mid bars of one face (1 top, 2 bottom) with the support bars of the group.
    void LapRows(BeamRebarCalculator* last, BeamRebarCalculator* following, SpanEnd& lastEnd, int beamKind,
                 int face);

    // ---- Stirrups (calculator_stirrup_zones.cpp, calculator_transverse_bars.cpp) ----
    // Lays [start, start + length) over the zones with a kind, extra count and source.
    void MarkZone(int start, int zoneLength, int kind, int extra, int source);
    // An extra stirrup range; without inGroup the start is a position along the beam axis.
    void MarkExtraRange(int start, int zoneLength, bool inGroup);
    // The zones (and stirrup runs) again from the span's stored zones.
    void RebuildStirrupZones();
    // The group length not covered by the span's zones and its zone start.
    int ZoneGap() const;
    // The span's marks and those of the members, positions along the group.
    void CollectGroupMarks(std::vector<SpanMark>& list) const;
    // The member in which a group position lies; null without members or outside them.
    BeamRebarCalculator* GroupCalculatorAt(const SpanMark& mark);
    // `created` receives the hanger bar entities with their partition index; null makes none.
    void CreateTransverseBars(std::vector<std::pair<std::int32_t, std::unique_ptr<ZrdDiaoJin>>>* created,
                              std::uint64_t ownerId);
    // The runs of the tie, single-leg, haunch and coupling-beam groups regrouped by
    // partition; the rings copied into keyedStirrupRings.
    void GroupRingRuns();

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

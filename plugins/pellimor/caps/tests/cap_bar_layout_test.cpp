// Where a cap's bars go before they become entities: the mesh rows and the edges that give
// returns, the hoop levels of panels and slopes, and the radial lines on the sloped faces;
// bad values that would loop for ever or divide by zero give no bars.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/caps/cap_anchor_in_plan.h"
#include "plugins/pellimor/caps/cap_grid_bars.h"
#include "plugins/pellimor/caps/cap_grid_rows.h"
#include "plugins/pellimor/caps/cap_hoop_levels.h"
#include "plugins/pellimor/caps/cap_panel_hoop_pieces.h"
#include "plugins/pellimor/caps/cap_radial_layout.h"
#include "plugins/pellimor/caps/cap_slope_hoop_ring.h"

namespace pellimor {
namespace {

using Outline = std::vector<sys::PolyVertex>;

const Outline kColumn = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
const Outline kOuter = {{-500, -500}, {1100, -500}, {1100, 1100}, {-500, 1100}};

std::vector<double> Along(const CapRowLayout& layout) {
    std::vector<double> t;
    for (const sys::Point2d& p : layout.rows) t.push_back(p.x);
    return t;
}

TEST(CapGridRows, RowsRunFromOneCoverToTheOtherWithARoundingRowOnlyBeyondTheShare) {
    const Outline square = {{-600, -600}, {600, -600}, {600, 600}, {-600, 600}};
    const std::vector<double> rows = {-550, -400, -250, -100, 50, 200, 350, 500};
    const CapRowLayout byDefault = LayOutRowPositions(square, {0, 0}, {1, 0}, 150, 50, 5);
    EXPECT_EQ(byDefault.tmax - byDefault.tmin, 1200);
    EXPECT_EQ(Along(byDefault), rows) << "tmin+50 to tmin+1100; the rest of 50 is below 75";
    std::vector<double> withRest = rows;
    withRest.push_back(550);
    EXPECT_EQ(Along(LayOutRowPositions(square, {0, 0}, {1, 0}, 150, 50, 0)), withRest)
        << "threshold 0 always adds the row at tmax-50";
    for (const int spacing : {0, -150}) {
        const CapRowLayout none = LayOutRowPositions(square, {0, 0}, {1, 0}, spacing, 50, 5);
        EXPECT_TRUE(none.rows.empty()) << spacing;
        EXPECT_EQ(none.tmax, 600) << "the extremes are still given";
    }
}

TEST(CapGridRows, EdgesFacingTheColumnAreAttachedAndAChamferIsFree) {
    EXPECT_EQ(AttachedOuterEdges(kOuter, kColumn), std::vector<bool>(4, true))
        << "no bar around a rectangular column with the default outline gets a return";
    const Outline chamfered = {{-500, -500}, {1100, -500}, {1100, 700}, {700, 1100}, {-500, 1100}};
    EXPECT_EQ(AttachedOuterEdges(chamfered, kColumn),
              (std::vector<bool>{true, true, false, true, true}));
}

TEST(CapGridRows, RowsAreCutIntoPiecesByTheOutlineAndARowCrossingItOnceGivesNone) {
    const Outline chamfered = {{-500, -500}, {1100, -500}, {1100, 700}, {700, 1100}, {-500, 1100}};
    const std::vector<bool> attached = AttachedOuterEdges(chamfered, kColumn);
    const auto pieces = CutRowsByOutline(800, 800, {1, 0}, {{300, 0}, {300, 900}}, chamfered, attached);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].x, -500);
    EXPECT_EQ(pieces[0].z, 0) << "on an attached edge";
    EXPECT_EQ(pieces[1].x, 1100);
    EXPECT_NEAR(pieces[3].x, 900, 1e-9) << "the row at 900 ends on the chamfer";
    EXPECT_EQ(pieces[3].z, 1) << "a free edge: this end gets a return";
    // A row that crosses the outline once (here its reach ends inside) yields nothing.
    EXPECT_TRUE(CutRowsByOutline(50, 50, {1, 0}, {{1050, 0}}, chamfered, attached).empty());
    EXPECT_EQ(CutRowsByOutline(50, 50, {1, 0}, {{1050, 0}, {300, 0}}, chamfered, attached).size(), 0u)
        << "and a row within the outline not reaching any edge gives none either";
}

TEST(CapAnchorInPlan, AnEndRunsLaIntoTheMemberOrStops50ShortOfItsFarFaceWithALeg) {
    const Outline column = {{0, 0}, {400, 0}, {400, 400}, {0, 400}}; // 400 deep along x
    const CapPlanAnchorage shallow = AnchorInPlan({-500, 200}, {200, 200}, column, 600);
    EXPECT_EQ(shallow.result, CapPlanAnchorage::kAnchored);
    EXPECT_FALSE(shallow.atStart);
    EXPECT_EQ(shallow.entry, sys::Point2d(0, 200));
    EXPECT_FALSE(shallow.straight);
    EXPECT_NEAR(shallow.end.x, 350, 1e-9) << "50 short of the far face";
    EXPECT_NEAR(shallow.leg, 250, 1e-9) << "la less the straight 350";
    EXPECT_NEAR(AnchorInPlan({-500, 200}, {200, 200}, column, 360).leg, 50, 1e-9) << "10 left: 50";

    const CapPlanAnchorage deep = AnchorInPlan({200, 200}, {-500, 200}, column, 300);
    EXPECT_TRUE(deep.atStart);
    EXPECT_TRUE(deep.straight);
    EXPECT_NEAR(deep.end.x, 300, 1e-9) << "la from the entry";

    EXPECT_EQ(AnchorInPlan({100, 100}, {400, 300}, column, 600).result, CapPlanAnchorage::kRejected)
        << "both ends inside, one on the boundary";
    EXPECT_EQ(AnchorInPlan({-500, 200}, {-100, 200}, column, 600).result, CapPlanAnchorage::kUnchanged);
    EXPECT_EQ(AnchorInPlan({-500, 5}, {200, 5}, column, 600).result, CapPlanAnchorage::kUnchanged)
        << "entering within 10 mm of a corner";
}

// Outlines with arc edges: a point under the arc and beyond its chord is inside, and a round
// column of two half circles holds the points within its radius.
TEST(CapAnchorInPlan, AnArcEdgeCountsByItsArcNotItsChord) {
    // The far face x = 400 bulges out to x = 500 at y = 200 (bulge 0.5 on a chord of 400:
    // sagitta 0.5 x 200 = 100).
    const Outline column = {{{0, 0}, 0.0F}, {{400, 0}, 0.5F}, {{400, 400}, 0.0F}, {{0, 400}, 0.0F}};
    // Entering at (0, 200) with la 360: X + u(la + 50) = (410, 200) lies under the arc, so the
    // end runs straight to (360, 200).
    const CapPlanAnchorage a = AnchorInPlan({-500, 200}, {200, 200}, column, 360);
    EXPECT_EQ(a.result, CapPlanAnchorage::kAnchored);
    EXPECT_TRUE(a.straight);
    EXPECT_NEAR(a.end.x, 360, 1e-9);
    EXPECT_NEAR(a.end.y, 200, 1e-9);

    // A round column of radius 200: a piece with both ends within it is dropped.
    const Outline round = {{{-200, 0}, 1.0F}, {{200, 0}, 1.0F}};
    EXPECT_EQ(AnchorInPlan({-50, 30}, {50, 30}, round, 600).result, CapPlanAnchorage::kRejected);
}

TEST(CapGridRows, AnOuterEdgeMeetsAColumnSideUnderAnArcOfTheOutline) {
    // The chamfered outline with its right side bulged out (bulge 0.5 on the chord of 1200
    // from (1100, -500) to (1100, 700): radius 750 about (650, 100), x = 1209 at y = 600). The
    // chamfer's line meets the line of the column's top side at (1200, 600), under that arc:
    // the chamfer faces the column and is attached.
    const Outline bulged = {{{-500, -500}, 0.0F}, {{1100, -500}, 0.5F}, {{1100, 700}, 0.0F},
                            {{700, 1100}, 0.0F}, {{-500, 1100}, 0.0F}};
    EXPECT_EQ(AttachedOuterEdges(bulged, kColumn), std::vector<bool>(5, true));
}

CapGridFrame PanelFrame() {
    CapGridFrame frame;
    frame.owner = 0x401;
    frame.capTop = 3000;
    frame.panelHeight = 300;
    frame.slabThickness = 180;
    frame.columnOutline = kColumn;
    frame.la = 600;
    return frame;
}

TEST(CapGridBars, UBarsRiseIntoTheSlabReturnOnFreeEdgesAndFitTheColumn) {
    const sys::RebarSpacingSpec spec = sys::RebarSpacingSpec::FromText(L"C14@150");
    // One piece from an attached edge to a free one, one cut 150 into the column.
    const std::vector<sys::Point3d> ends = {{-500, -300, 0}, {1100, -300, 1}, {-500, 300, 0}, {150, 300, 0}};
    const auto bars = CreateSpJinBars(spec, {1, 0}, ends, L"X向", PanelFrame());
    ASSERT_EQ(bars.size(), 2u);
    const CZM_SpJin& free = *bars[0];
    EXPECT_EQ(free.elevation, 3000 + 50 - 300);
    EXPECT_EQ(free.startLeg, 180 + 300 - 100);
    EXPECT_EQ(free.startReturn, 0) << "an attached edge";
    EXPECT_EQ(free.endReturn, 15 * 14);
    EXPECT_EQ(free.rows[0].start.x, -450);
    EXPECT_EQ(free.rows[0].end.x, 1050);
    EXPECT_EQ(free.name, L"X向");
    EXPECT_EQ(free.OwnerId(), 0x401u);
    const CZM_SpJin& fitted = *bars[1];
    EXPECT_NEAR(fitted.rows[0].end.x, 550, 1e-9) << "50 short of the far face of the 600 column";
    EXPECT_EQ(fitted.endLeg, 50) << "la 600 less the straight 550 leaves 50";

    const std::vector<sys::Point3d> inside = {{100, 300, 0}, {500, 300, 0}};
    EXPECT_TRUE(CreateSpJinBars(spec, {1, 0}, inside, L"X向", PanelFrame()).empty())
        << "both ends in the column: dropped";
    const auto cage = CreateLongGuJinBars(spec, {1, 0}, ends, L"X向", PanelFrame());
    ASSERT_EQ(cage.size(), 2u) << "cage stirrups are never fitted";
    EXPECT_EQ(cage[1]->rows[0].end.x, 100);
    EXPECT_EQ(cage[0]->height, 380);
}

TEST(CapHoopLevels, APanelSharesItsSpanByTheCount) {
    EXPECT_EQ(PanelHoopLevels(3000, 300, 50, 1), std::vector<std::int32_t>{2850});
    EXPECT_EQ(PanelHoopLevels(3000, 300, 50, 3), (std::vector<std::int32_t>{2750, 2850, 2950}));
    EXPECT_TRUE(PanelHoopLevels(3000, 300, 50, 0).empty());
}

TEST(CapPanelHoopPieces, TheSettingChoosesCornerOrStraightPiecesAndACageARing) {
    const CapPanelHoops corners = LayOutPanelHoops(kOuter, kColumn, {}, 0, false, 50);
    EXPECT_EQ(corners.layout, CapHoopLayout::kCorners);
    EXPECT_EQ(corners.blocked, -1);
    ASSERT_EQ(corners.pieces.size(), 2u) << "vertices 0-1-2 and 2-3-0";
    EXPECT_NEAR(corners.pieces[0].points[0].point.x, -460, 1e-9) << "40 in along the mitre";
    EXPECT_NEAR(corners.pieces[0].points[0].point.y, -460, 1e-9);
    EXPECT_NEAR(corners.pieces[0].points[2].point.x, 1060, 1e-9);
    EXPECT_NEAR(corners.pieces[0].points[2].point.y, 1060, 1e-9);
    EXPECT_NEAR(corners.pieces[0].lap.x, -1, 1e-12) << "lapping on along the next edge";
    EXPECT_NEAR(corners.pieces[1].points[2].point.x, -460, 1e-9);
    EXPECT_EQ(LayOutPanelHoops(kOuter, kColumn, {}, 2, false, 50).pieces.size(), 2u);

    const CapPanelHoops straight = LayOutPanelHoops(kOuter, kColumn, {}, 1, false, 50);
    EXPECT_EQ(straight.layout, CapHoopLayout::kStraight);
    ASSERT_EQ(straight.pieces.size(), 4u);
    EXPECT_NEAR(straight.pieces[0].lap.y, 1, 1e-12);
    const Outline triangle = {{-500, -500}, {1100, -500}, {300, 1100}};
    EXPECT_EQ(LayOutPanelHoops(triangle, kColumn, {}, 0, false, 50).pieces.size(), 3u)
        << "three vertices always take straight pieces";
    EXPECT_EQ(LayOutPanelHoops(kOuter, kColumn, {}, 3, false, 50).layout, CapHoopLayout::kNone);

    const CapPanelHoops cage = LayOutPanelHoops(kOuter, kColumn, {}, 0, true, 50);
    EXPECT_EQ(cage.layout, CapHoopLayout::kRing);
    ASSERT_EQ(cage.pieces.size(), 1u);
    ASSERT_EQ(cage.pieces[0].points.size(), 5u);
    EXPECT_EQ(cage.pieces[0].points[4].point.x, cage.pieces[0].points[0].point.x) << "closed on itself";
}

TEST(CapPanelHoopPieces, ABlockedVertexOpensTheRingThereTheColumnBeforeABeam) {
    const Outline beam = {{900, -700}, {1300, -700}, {1300, -300}, {900, -300}};
    const CapPanelHoops byBeam = LayOutPanelHoops(kOuter, kColumn, {beam}, 0, false, 50);
    EXPECT_EQ(byBeam.layout, CapHoopLayout::kRing);
    EXPECT_EQ(byBeam.blocked, 1);
    EXPECT_NEAR(byBeam.pieces[0].points[0].point.x, 1060, 1e-9);
    const Outline bigColumn = {{-600, 900}, {-300, 900}, {-300, 1200}, {-600, 1200}};
    const Outline farBeam = {{-700, -700}, {-300, -700}, {-300, -300}, {-700, -300}};
    EXPECT_EQ(LayOutPanelHoops(kOuter, bigColumn, {farBeam, beam}, 0, false, 50).blocked, 3)
        << "a vertex in the column wins over the first one in a beam";
    EXPECT_EQ(LayOutPanelHoops(kOuter, kColumn, {farBeam, beam}, 0, false, 50).blocked, 0)
        << "the first vertex in a beam";
}

TEST(CapPanelHoopPieces, AVertexUnderABeamsArcIsBlocked) {
    // The beam's left side from (1100, -300) to (1100, -700) bulges out (bulge 0.5 on a chord
    // of 400: radius 250 about (1250, -500), x = 1003.2 at y = -460): the inset vertex
    // (1060, -460) lies under the arc, outside the chord.
    const Outline beam = {{{1100, -700}, 0.0F}, {{1300, -700}, 0.0F}, {{1300, -300}, 0.0F}, {{1100, -300}, 0.5F}};
    const CapPanelHoops hoops = LayOutPanelHoops(kOuter, kColumn, {beam}, 0, false, 50);
    EXPECT_EQ(hoops.layout, CapHoopLayout::kRing);
    EXPECT_EQ(hoops.blocked, 1);
}

TEST(CapHoopLevels, ASlopeTakesACountOrASpacingAlongItAndNeverLoopsOnABadStep) {
    const struct {
        std::int32_t run, rise;
        int value;
        std::vector<std::int32_t> levels;
    } cases[] = {
        {500, 500, 200, {536, 677, 818, 959}}, // span 514, step 141 from the bottom + 36
        {500, 500, 3, {536, 793}},             // the last at the top + 50 is removed
        {500, 500, 1, {793}},
        {500, 500, 0, {}},
        {10000, 10, 50, {}}, // 50 along so flat a slope is no step at all
        {0, 0, 200, {}},
        {0, 0, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.run << "/" << c.rise << " " << c.value);
        EXPECT_EQ(LayOutSlopeHoopLevels(c.run, c.rise, 1000, c.value, 50, 50), c.levels);
    }
}

TEST(CapSlopeHoopRing, TheRingLiesTheCoverFromTheSlopedFaceAtRightAngles) {
    CapSlopeHoopFrame frame;
    frame.capTop = 3000;
    frame.slopeHeight = 500;
    frame.slopeWidth = 500;
    for (const std::int32_t level : {2536, 2677, 2959}) {
        const auto ring = SlopeHoopRing(frame, level, kOuter, {}, kColumn);
        ASSERT_EQ(ring.size(), 4u);
        // The face through (y -500, z 3000) and (y 0, z 2500); its normal (1, 1) / sqrt 2.
        EXPECT_NEAR(((ring[0].point.y + 500) + (level - 3000)) / std::sqrt(2.0), 50, 1e-9) << level;
        EXPECT_NEAR(ring[0].point.x, ring[0].point.y, 1e-9);
    }
    // Under a panel: the lower slope runs from the middle outline to the column.
    frame.panelHeight = 300;
    frame.panelWidth = 400;
    const Outline middle = {{-500, -500}, {1100, -500}, {1100, 1100}, {-500, 1100}};
    const Outline wider = {{-900, -900}, {1500, -900}, {1500, 1500}, {-900, 1500}};
    const auto lower = SlopeHoopRing(frame, 2400, wider, middle, kColumn);
    ASSERT_EQ(lower.size(), 4u);
    EXPECT_NEAR(((lower[0].point.y + 500) + (2400 - 2700)) / std::sqrt(2.0), 50, 1e-9);
}

TEST(CapSlopeHoopRing, UnequalOutlinesArePairedUpToTheShorterAndAFlatSlopeGivesNoRing) {
    CapSlopeHoopFrame frame;
    frame.capTop = 3000;
    frame.slopeHeight = 500;
    frame.slopeWidth = 500;
    Outline edited = kOuter; // a grip edit added a vertex to the outer outline only
    edited.insert(edited.begin() + 1, {300, -700});
    EXPECT_EQ(SlopeHoopRing(frame, 2600, edited, {}, kColumn).size(), 4u);
    frame.panelHeight = 300; // the upper slope between outer and (empty) middle outlines
    frame.panelWidth = 400;
    EXPECT_TRUE(SlopeHoopRing(frame, 2900, kOuter, {}, kColumn).empty());
    frame.panelWidth = 0;
    EXPECT_TRUE(SlopeHoopRing(frame, 2900, kOuter, kOuter, kColumn).empty());
    frame = {};
    frame.slopeWidth = 500;
    EXPECT_TRUE(SlopeHoopRing(frame, 0, kOuter, {}, kColumn).empty());
}

CapSlope SingleSlopeCap() {
    CapSlope slope;
    slope.topLevel = 3000;
    slope.bottomLevel = 2500;
    slope.slopeHeight = 500;
    slope.slopeWidth = 500;
    return slope;
}

TEST(CapRadialLayout, TenBarsAFaceGiveNinePositionsEachFromItsTopCornerFiftyInsideTheFace) {
    const CapSlope slope = SingleSlopeCap();
    EXPECT_NEAR(CapSlopeAngle(slope), std::numbers::pi / 4, 1e-12);
    const auto lines = LayOutRadialLines(kOuter, UncutLowerEnds(kColumn, 2500), slope, 10, 5);
    ASSERT_EQ(lines.size(), 36u);
    const double in = 50 * std::sqrt(2.0); // (500, 500) in plan times (50 / cos 45°) / 500
    EXPECT_NEAR(lines[0].top.x, -500 + in, 1e-9);
    EXPECT_NEAR(lines[0].top.y, -500 + in, 1e-9);
    EXPECT_EQ(lines[0].top.z, 3000);
    EXPECT_NEAR(lines[9].top.x, 1100 - in, 1e-9) << "the next face starts at its own corner";
    // 50 from the face at right angles: the face's normal (0, 1, 1)/sqrt 2 through (., -500, 3000).
    const sys::Point3d& a = lines[4].top;
    EXPECT_NEAR(((a.y + 500) + (a.z - 3000)) / std::sqrt(2.0), 50, 1e-9);
    const sys::Point3d& c = lines[4].bottom;
    EXPECT_NEAR(((c.y + 500) + (c.z - 3000)) / std::sqrt(2.0), 50, 1e-9);
    EXPECT_EQ(c.z, 2500);

    EXPECT_EQ(LayOutRadialLines(kOuter, UncutLowerEnds(kColumn, 2500), slope, 150, 5).size(), 36u)
        << "a spacing: 1458.6 / 150 = 9, the rest 108.6 above 75 adds one position";
    EXPECT_EQ(LayOutRadialLines(kOuter, UncutLowerEnds(kColumn, 2500), slope, 150, 10).size(), 32u);
}

TEST(CapRadialLayout, ARemovedEdgeVoidsItsFacesAndTheFirstBarAfterThem) {
    std::vector<sys::Point3d> ends = UncutLowerEnds(kColumn, 2500);
    ends[1] = {-1, -1, -1};
    EXPECT_EQ(LayOutRadialLines(kOuter, ends, SingleSlopeCap(), 10, 5).size(), 8u + 9u);
    ends = UncutLowerEnds(kColumn, 2500);
    ends[0] = {-1, -1, -1};
    EXPECT_EQ(LayOutRadialLines(kOuter, ends, SingleSlopeCap(), 10, 5).size(), 8u + 9u)
        << "face 0's invalid neighbour is the last face";
}

TEST(CapRadialLayout, BadSlopesAndValuesGiveNoBarsAndUnequalOutlinesArePairedUpToTheShorter) {
    const auto ends = UncutLowerEnds(kColumn, 2500);
    CapSlope flat = SingleSlopeCap();
    flat.slopeHeight = 0;
    EXPECT_TRUE(LayOutRadialLines(kOuter, ends, flat, 10, 5).empty());
    CapSlope vertical = SingleSlopeCap();
    vertical.underPanel = true;
    vertical.slopeWidth = 0;
    EXPECT_TRUE(LayOutRadialLines(kOuter, ends, vertical, 10, 5).empty());
    EXPECT_TRUE(LayOutRadialLines(kOuter, ends, SingleSlopeCap(), 1, 5).empty());
    EXPECT_TRUE(LayOutRadialLines(kOuter, ends, SingleSlopeCap(), 0, 5).empty());
    Outline five = kOuter;
    five.push_back({-500, 300});
    EXPECT_LE(LayOutRadialLines(five, ends, SingleSlopeCap(), 10, 5).size(), 36u);
}

} // namespace
} // namespace pellimor

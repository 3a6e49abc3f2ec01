/*
 * Checks that bars on either side of a support are merged into one bar only when position, spec
 * and end kinds allow it, and that the rows naming the absorbed bar are updated. The fixtures lay
 * out two spans and their bars; a test shifts some input, runs the join, and then reads the bars
 * and rows that were changed in place. The rows hold plain pointers, so the fixture or the test
 * has to keep the bars alive until the last check. Smaller tests cover swapping a bar in the rows
 * and ordering a row from left to right.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/join_row_lists_at_bend.h"
#include "plugins/korvath/beamcalc/join_rows_across_support.h"
#include "plugins/korvath/beamcalc/order_row_across.h"

namespace korvath {
namespace {

RebarSpec Spec(std::uint8_t grade, std::uint8_t diameter)
{
    RebarSpec s;
    s.grade = grade;
    s.diameter = diameter;
    return s;
}

// Two spans of a 300 mm wide beam along +x with a 400 mm support between them. A bar's
// side offset is its distance from the left face (y = +150).
class StraightSupport : public ::testing::Test {
protected:
    BeamRebarCalculator calcA;
    BeamRebarCalculator calcB;
    std::vector<std::unique_ptr<BeamBar>> owned;
    BarRun rowA;

    void SetUp() override
    {
        calcA.spanIndex = 0;
        calcA.centreLine = {{0, 0}, {4800, 0}};
        calcA.section.width = 300;
        calcB.spanIndex = 1;
        calcB.centreLine = {{5200, 0}, {10000, 0}};
        calcB.section.width = 300;
        calcB.topLeftBars.kind = 1;
        calcB.topLeftBars.runs.resize(1);
    }

    BarRun& RowB() { return calcB.topLeftBars.runs.front(); }

    // The side offset becomes y as 150 - sideOffset, so 50 lies at y = 100 and 250 at y = -100.
    // The kinds describe a run from support to support; callers that need another end overwrite
    // them afterwards.
    BeamBar* Bar(BeamRebarCalculator* calc, double x0, double x1, double sideOffset, double spacing,
                 RebarSpec spec = Spec(3, 20))
    {
        auto bar = std::make_unique<BeamBar>();
        bar->vertices = {{x0, 150 - sideOffset, 500}, {x1, 150 - sideOffset, 500}};
        bar->startCalc = calc;
        bar->endCalc = calc;
        bar->startKind = BeamBar::kStartSupport;
        bar->endKind = BeamBar::kEndSupport;
        bar->startSpacing = bar->endSpacing = spacing;
        bar->startSideOffset = bar->endSideOffset = sideOffset;
        bar->kindSpec.spec = spec;
        owned.push_back(std::move(bar));
        return owned.back().get();
    }
    // Ends at x = 4800, the near edge of the support. Bars enter rowA in call order, which need
    // not be their order across the beam.
    BeamBar* BarA(double sideOffset, double spacing = 100, RebarSpec spec = Spec(3, 20))
    {
        BeamBar* bar = Bar(&calcA, 3000, 4800, sideOffset, spacing, spec);
        rowA.bars.push_back(bar);
        return bar;
    }
    BeamBar* BarB(double sideOffset, double spacing = 100, RebarSpec spec = Spec(3, 20))
    {
        BeamBar* bar = Bar(&calcB, 5200, 7000, sideOffset, spacing, spec);
        bar->endKind = BeamBar::kInSpan;
        RowB().bars.push_back(bar);
        return bar;
    }
    // A merged bar has the two vertices of each piece, and its last one must match that of b,
    // which the join leaves unchanged. Comparing x alone would not do, as the bars from BarB all
    // end at 7000.
    static bool Joined(const BeamBar* a, const BeamBar* b)
    {
        return a->endCalc == b->startCalc && a->vertices.size() == 4 && a->vertices.back().x == b->vertices.back().x &&
               a->vertices.back().y == b->vertices.back().y;
    }
};

TEST_F(StraightSupport, CloseMatchJoinsAndMergedBarTakesOverTheFarEnd)
{
    BeamBar* a = BarA(50);
    BeamBar* b = BarB(53, 80);
    // Differs from the start offset of 53, so that taking over the wrong end's value would show.
    b->endSideOffset = 61;
    b->kindCopy = 7;
    b->endAnchor = {{7000, 0, 500}, {7000, 0, 200}};

    JoinRowsAcrossSupport(rowA, 100, RowB(), &calcB, 1, 0, false);

    ASSERT_EQ(a->vertices.size(), 4u);
    EXPECT_EQ(a->jointVertices, std::vector<int>{1});
    EXPECT_EQ(a->endCalc, &calcB);
    EXPECT_EQ(a->startCalc, &calcA);
    EXPECT_EQ(a->endKind, BeamBar::kInSpan);
    EXPECT_EQ(a->endSpacing, 80);
    EXPECT_EQ(a->endSideOffset, 61);
    EXPECT_EQ(a->kindCopy, 7);
    EXPECT_EQ(a->endAnchor.size(), 2u);
    EXPECT_EQ(a->startSideOffset, 50);
    // The row after the support now names the merged bar; the absorbed piece is unchanged.
    EXPECT_EQ(RowB().bars, std::vector<BeamBar*>{a});
    EXPECT_EQ(b->vertices.size(), 2u);
}

// The distance cases use offset 110, which puts the bars 60 mm apart. A spacing of 50 on either
// side is then too small; a tolerance of 61 just lets them join and 60 does not, as the limit is
// the tolerance less one.
struct StraightCase {
    const char* name;
    double offsetB;
    double spacingA;
    double spacingB;
    int tolerance;
    RebarSpec specB;
    bool anchorA;
    bool anchorB;
    std::uint32_t startKindB;
    bool joins;
};

class StraightJoinTable : public StraightSupport, public ::testing::WithParamInterface<StraightCase> {};

TEST_P(StraightJoinTable, JoinsOnlyWithinLimits)
{
    const StraightCase& c = GetParam();
    BeamBar* a = BarA(50, c.spacingA);
    BeamBar* b = BarB(c.offsetB, c.spacingB, c.specB);
    if (c.anchorA) a->endAnchor = {{4800, 100, 500}, {4800, 100, 200}};
    if (c.anchorB) b->startAnchor = {{5200, 100, 200}, {5200, 100, 500}};
    // Overwrites the kind set by Bar: the table's 2 can join, 5 cannot.
    b->startKind = c.startKindB;

    JoinRowsAcrossSupport(rowA, c.tolerance, RowB(), &calcB, 1, 0, false);

    EXPECT_EQ(Joined(a, b), c.joins);
    EXPECT_EQ(RowB().bars.front() == a, c.joins);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StraightJoinTable,
    ::testing::Values(StraightCase{"close", 53, 100, 100, 100, Spec(3, 20), false, false, 2, true},
                      StraightCase{"sixOffStillPairsTheOutermost", 56, 100, 100, 100, Spec(3, 20), false, false, 2, true},
                      StraightCase{"beyondOwnSpacing", 110, 50, 100, 100, Spec(3, 20), false, false, 2, false},
                      StraightCase{"beyondOtherSpacing", 110, 100, 50, 100, Spec(3, 20), false, false, 2, false},
                      StraightCase{"atToleranceLessOne", 110, 100, 100, 61, Spec(3, 20), false, false, 2, true},
                      StraightCase{"beyondToleranceLessOne", 110, 100, 100, 60, Spec(3, 20), false, false, 2, false},
                      StraightCase{"otherDiameter", 53, 100, 100, 100, Spec(3, 22), false, false, 2, false},
                      StraightCase{"otherGrade", 53, 100, 100, 100, Spec(2, 20), false, false, 2, false},
                      StraightCase{"bentAtOwnEnd", 53, 100, 100, 100, Spec(3, 20), true, false, 2, false},
                      StraightCase{"bentAtOtherStart", 53, 100, 100, 100, Spec(3, 20), false, true, 2, false},
                      StraightCase{"otherStartsNotJoinable", 53, 100, 100, 100, Spec(3, 20), false, false, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StraightSupport, EachBarJoinsItsOwnPartnerAcrossARow)
{
    // Listed out of order on purpose: pairing is by position, not by list order.
    BeamBar* a0 = BarA(50, 60);
    // Neighbours are in reach too: 100 and 52 differ by 48, less than the spacing of 60. The
    // limits alone therefore do not settle the pairs; the partner meant here, 103, is 3 mm off.
    BeamBar* a1 = BarA(100, 60);
    BeamBar* a2 = BarA(150, 60);
    BeamBar* b2 = BarB(149, 60);
    BeamBar* b0 = BarB(52, 60);
    BeamBar* b1 = BarB(103, 60);

    JoinRowsAcrossSupport(rowA, 100, RowB(), &calcB, 1, 0, false);

    EXPECT_TRUE(Joined(a0, b0));
    EXPECT_TRUE(Joined(a1, b1));
    EXPECT_TRUE(Joined(a2, b2));
    EXPECT_EQ(RowB().bars, (std::vector<BeamBar*>{a2, a0, a1}));
}

TEST_F(StraightSupport, OutermostBarsPairWithOutermostAndTheMiddleOneStays)
{
    BeamBar* a0 = BarA(50, 200);
    // Lies 90 mm from both bars of row B, within spacing and tolerance, so it stays single only
    // because the outermost bars, 10 mm away each, take both.
    BeamBar* a1 = BarA(150, 200);
    BeamBar* a2 = BarA(250, 200);
    BeamBar* b0 = BarB(60, 200);
    BeamBar* b1 = BarB(240, 200);

    JoinRowsAcrossSupport(rowA, 300, RowB(), &calcB, 1, 0, false);

    EXPECT_TRUE(Joined(a0, b0));
    EXPECT_TRUE(Joined(a2, b1));
    EXPECT_EQ(a1->vertices.size(), 2u);
    EXPECT_EQ(a1->endCalc, &calcA);
}

TEST_F(StraightSupport, ContestedPartnerGoesToTheCloserBar)
{
    // Neither outermost rule applies (the first and last bars of row A do not end at the
    // support); the two middle bars both reach b1, and the closer one gets it.
    BeamBar* edge0 = BarA(0, 200);
    edge0->endKind = BeamBar::kNotJoined;
    BeamBar* a1 = BarA(100, 200);
    BeamBar* a2 = BarA(130, 200);
    BeamBar* edge3 = BarA(300, 200);
    edge3->endKind = BeamBar::kNotJoined;
    // Bars that cannot join stand at both ends of row B, so b1 is not an outermost bar and has to
    // be won by distance: 40 mm from a1, 10 mm from a2.
    BarB(-200, 200)->startKind = BeamBar::kNotJoined;
    BeamBar* b1 = BarB(140, 200);
    BarB(500, 200)->startKind = BeamBar::kNotJoined;

    JoinRowsAcrossSupport(rowA, 300, RowB(), &calcB, 1, 0, false);

    EXPECT_TRUE(Joined(a2, b1));
    EXPECT_EQ(a1->vertices.size(), 2u);
}

TEST_F(StraightSupport, AmongSeveralPartnersTheOneRunningFurthestWins)
{
    BeamBar* edge0 = BarA(0, 200);
    edge0->endKind = BeamBar::kNotJoined;
    BeamBar* a1 = BarA(100, 200);
    BeamBar* edge2 = BarA(300, 200);
    edge2->endKind = BeamBar::kNotJoined;
    BeamBar* nearer = BarB(130, 200); // ends inside the span
    BeamBar* further = BarB(60, 200);
    // Both partners end at x = 7000, so the end kind alone makes this one the longer runner. It
    // wins although it lies 40 mm off and the other 30.
    further->endKind = BeamBar::kEndSupport; // runs on to the end support

    JoinRowsAcrossSupport(rowA, 300, RowB(), &calcB, 1, 0, false);

    EXPECT_TRUE(Joined(a1, further));
    EXPECT_EQ(RowB().bars, (std::vector<BeamBar*>{nearer, a1}));
}

TEST_F(StraightSupport, AdjustMovesTheMeetingPointsApartInsideTheMergedBar)
{
    // Closes the gap between the spans, so both pieces meet at x = 4800. BarB would start at 5200,
    // hence the direct call of Bar below.
    calcB.centreLine = {{4800, 0}, {10000, 0}};
    BeamBar* a = BarA(50);
    BeamBar* b = Bar(&calcB, 4800, 7000, 50, 100);
    b->endKind = BeamBar::kInSpan;
    RowB().bars.push_back(b);

    JoinRowsAcrossSupport(rowA, 100, RowB(), &calcB, 1, 0, true);

    ASSERT_EQ(a->vertices.size(), 4u);
    // With the last argument true, each meeting point is drawn 200 mm back into its own span, from
    // 4800 to 4600 and to 5000, while the outer ends stay.
    EXPECT_DOUBLE_EQ(a->vertices[1].x, 4600);
    EXPECT_DOUBLE_EQ(a->vertices[2].x, 5000);
    EXPECT_DOUBLE_EQ(a->vertices[3].x, 7000);
    EXPECT_DOUBLE_EQ(a->vertices[0].x, 3000);
}

TEST_F(StraightSupport, TurningJunctionWithParallelLinesNeverJoins)
{
    BeamBar* a = BarA(50);
    BeamBar* b = BarB(50);

    // The offsets are equal, so distance does not stand in the way; a turning junction needs the
    // bar lines to cross, and parallel lines have no crossing.
    JoinRowsAcrossSupport(rowA, 100, RowB(), &calcB, 1, 2, false);

    EXPECT_EQ(a->vertices.size(), 2u);
    EXPECT_EQ(RowB().bars.front(), b);
}

TEST(ReplaceBarInRows, FollowsTheAbsorbedBarThroughTheZonesItRunsOver)
{
    BeamRebarCalculator calc;
    BeamBar merged;
    BeamBar absorbed;
    // Running from support to support, the bar is expected in the left, middle and right groups of
    // the top. The bottom group names it as well and has to stay untouched.
    absorbed.startKind = BeamBar::kStartSupport;
    absorbed.endKind = BeamBar::kEndSupport;
    BeamBar other;
    for (BarGroup* g : {&calc.topLeftBars, &calc.topMidBars, &calc.topRightBars, &calc.bottomLeftBars}) {
        g->runs.resize(1);
        g->runs[0].bars = {&other, &absorbed};
    }

    ReplaceBarInRows(&calc, &merged, &absorbed, 2, 1);

    for (BarGroup* g : {&calc.topLeftBars, &calc.topMidBars, &calc.topRightBars}) {
        EXPECT_EQ(g->runs[0].bars, (std::vector<BeamBar*>{&other, &merged}));
    }
    EXPECT_EQ(calc.bottomLeftBars.runs[0].bars, (std::vector<BeamBar*>{&other, &absorbed}));
}

TEST(ReplaceBarInRows, EndsForABarThatRunsPastTheEndSupport)
{
    BeamRebarCalculator calc;
    BeamBar merged;
    BeamBar absorbed;
    absorbed.startKind = BeamBar::kEndSupport;
    absorbed.endKind = 7;
    calc.bottomRightBars.runs.resize(1);
    calc.bottomRightBars.runs[0].bars = {&absorbed};

    ReplaceBarInRows(&calc, &merged, &absorbed, 4, 2);

    EXPECT_EQ(calc.bottomRightBars.runs[0].bars, std::vector<BeamBar*>{&merged});
}

// Calculators and spec keep their defaults; the ordering tests set neither, the bend fixture fills
// them in.
BeamBar LineBar(sys::Point3d from, sys::Point3d to, std::uint32_t startKind, std::uint32_t endKind)
{
    BeamBar bar;
    bar.vertices = {from, to};
    bar.startKind = startKind;
    bar.endKind = endKind;
    return bar;
}

TEST(OrderRowAcross, LeftmostBarComesFirstAtEitherEnd)
{
    BeamBar right = LineBar({0, -20, 0}, {1000, -20, 0}, 2, 4);
    BeamBar middle = LineBar({0, 10, 0}, {1000, 10, 0}, 2, 4);
    BeamBar left = LineBar({0, 50, 0}, {1000, 50, 0}, 2, 4);
    BarRun row;
    // Listed so that leaving the row alone or merely reversing it would fail.
    row.bars = {&middle, &right, &left};
    OrderRowAcross(row, true);
    EXPECT_EQ(row.bars, (std::vector<BeamBar*>{&left, &middle, &right}));

    // Bars running towards -x: their left is -y.
    BeamBar r2 = LineBar({1000, 50, 0}, {0, 50, 0}, 2, 4);
    BeamBar l2 = LineBar({1000, -20, 0}, {0, -20, 0}, 2, 4);
    row.bars = {&r2, &l2};
    OrderRowAcross(row, false);
    EXPECT_EQ(row.bars, (std::vector<BeamBar*>{&l2, &r2}));
}

TEST(OrderRowAcross, ReferenceBarWithAnArcEndUsesTheArcTangent)
{
    // A clockwise quarter arc about (1000, 0) that ends at (1000, 1000) heading +x, so its
    // left is +y there; its chord would put the left towards (-1, 1) and reverse the order.
    BeamBar arc = LineBar({0, 0, 0}, {1000, 1000, 0}, 2, 4);
    // The value is -tan(90° / 4), the minus sign making the quarter arc clockwise. The bars share
    // their start, so only their last vertices tell them apart: by y they stand at 1050, 1000 and
    // 960, while along (-1, 1) ahead would come to -50 and behind to +60 against the arc.
    arc.bulges = {-0.41421356237309503, 0};
    BeamBar ahead = LineBar({0, 0, 0}, {1100, 1050, 0}, 2, 4);
    BeamBar behind = LineBar({0, 0, 0}, {900, 960, 0}, 2, 4);
    BarRun row;
    row.bars = {&arc, &behind, &ahead};
    OrderRowAcross(row, true);
    EXPECT_EQ(row.bars, (std::vector<BeamBar*>{&ahead, &arc, &behind}));
}

// Span 0 along +x ends at x = 5000; span 1 turns to +y from there.
class BendSupport : public ::testing::Test {
protected:
    BeamRebarCalculator calcA;
    BeamRebarCalculator calcB;
    BarRunList listA;
    // Held by value and pointed to by the rows, so a second SetUp() restores both bars after a
    // join has changed them.
    BeamBar f;
    BeamBar l;

    void SetUp() override
    {
        calcA.spanIndex = 0;
        calcB.spanIndex = 1;
        listA.kind = 1;
        listA.runs.resize(1);
        calcB.topLeftBars.kind = 1;
        calcB.topLeftBars.runs.resize(1);
        // Overshoots the crossing with l at (4900, 100) by 100 mm, and l starts 100 mm before it
        // at y = 0, so a join has to move both meeting ends.
        f = LineBar({0, 100, 500}, {5000, 100, 500}, 2, 4);
        f.startCalc = f.endCalc = &calcA;
        f.kindSpec.spec = Spec(3, 20);
        l = LineBar({4900, 0, 500}, {4900, 3000, 500}, 2, 3);
        l.startCalc = l.endCalc = &calcB;
        l.kindSpec.spec = Spec(3, 20);
        listA.runs[0].bars = {&f};
        calcB.topLeftBars.runs[0].bars = {&l};
    }
};

TEST_F(BendSupport, TurningRowsMeetAtTheCrossingOfTheBarLines)
{
    JoinRowListsAtBend(listA, calcB.topLeftBars, &calcB, 2, false);

    ASSERT_EQ(f.vertices.size(), 4u);
    EXPECT_DOUBLE_EQ(f.vertices[1].x, 4900);
    EXPECT_DOUBLE_EQ(f.vertices[1].y, 100);
    // Both meeting ends land on the crossing and the point is kept twice, so the merged bar has
    // four vertices here as well.
    EXPECT_DOUBLE_EQ(f.vertices[2].x, 4900);
    EXPECT_DOUBLE_EQ(f.vertices[2].y, 100);
    EXPECT_DOUBLE_EQ(f.vertices[3].y, 3000);
    EXPECT_EQ(f.jointVertices, std::vector<int>{1});
    EXPECT_EQ(f.endCalc, &calcB);
    EXPECT_EQ(f.endKind, 3u);
    EXPECT_EQ(calcB.topLeftBars.runs[0].bars, std::vector<BeamBar*>{&f});
}

TEST_F(BendSupport, TurnSideDecidesWhichCrossingAFrontBarTakes)
{
    BeamBar far = LineBar({5000, 0, 500}, {5000, 3000, 500}, 2, 3);
    far.startCalc = far.endCalc = &calcB;
    far.kindSpec.spec = Spec(3, 20);
    for (int kind : {2, 3}) {
        // The join changes bars and rows in place, so each pass starts afresh; far is not part of
        // the fixture and is reset by hand.
        SetUp();
        far.vertices = {{5000, 0, 500}, {5000, 3000, 500}};
        calcB.topLeftBars.runs[0].bars = {&l, &far};

        JoinRowListsAtBend(listA, calcB.topLeftBars, &calcB, kind, false);

        ASSERT_EQ(f.vertices.size(), 4u) << kind;
        // Turning one way the first bar takes the nearer crossing, the other way the further.
        EXPECT_DOUBLE_EQ(f.vertices[1].x, kind == 2 ? 4900 : 5000) << kind;
    }
}

TEST_F(BendSupport, KeepEndsLeavesTheMeetingPoints)
{
    // With the last argument true the ends keep x = 5000 and y = 0 instead of moving to the
    // crossing at (4900, 100).
    JoinRowListsAtBend(listA, calcB.topLeftBars, &calcB, 3, true);

    ASSERT_EQ(f.vertices.size(), 4u);
    EXPECT_DOUBLE_EQ(f.vertices[1].x, 5000);
    EXPECT_DOUBLE_EQ(f.vertices[2].y, 0);
}

// Rows pair up to a height difference of 25 mm: 525 against 500 joins, 526 does not. Span 0 joins
// with span 1 but not with span 2, even when height and spec agree.
struct BendCase {
    const char* name;
    double heightB;
    RebarSpec specB;
    int spanB;
    bool joins;
};

class BendJoinTable : public BendSupport, public ::testing::WithParamInterface<BendCase> {};

TEST_P(BendJoinTable, PairsRowsByHeightAndBarsBySpecAndSpan)
{
    const BendCase& c = GetParam();
    l.vertices[0].z = l.vertices[1].z = c.heightB;
    l.kindSpec.spec = c.specB;
    calcB.spanIndex = c.spanB;

    JoinRowListsAtBend(listA, calcB.topLeftBars, &calcB, 2, false);

    EXPECT_EQ(f.vertices.size() == 4u, c.joins);
}

INSTANTIATE_TEST_SUITE_P(Cases, BendJoinTable,
                         ::testing::Values(BendCase{"sameHeight", 500, Spec(3, 20), 1, true},
                                           BendCase{"within25", 525, Spec(3, 20), 1, true},
                                           BendCase{"beyond25", 526, Spec(3, 20), 1, false},
                                           BendCase{"otherSpec", 500, Spec(3, 25), 1, false},
                                           BendCase{"notTheNextSpan", 500, Spec(3, 20), 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BendSupport, ElevationBendMeetsWhereTheSlopeCrossesTheLevelBar)
{
    f = LineBar({0, 0, 500}, {5000, 0, 500}, 2, 4);
    f.startCalc = f.endCalc = &calcA;
    f.kindSpec.spec = Spec(3, 20);
    // Rises 500 over 5000, a slope of 0.1. Carried back from z = 510 to the level bar's 500 it
    // moves 100 mm, which puts the crossing at x = 5000.
    l.vertices = {{5100, 0, 510}, {10100, 0, 1010}};

    JoinRowListsAtBend(listA, calcB.topLeftBars, &calcB, 5, false);

    ASSERT_EQ(f.vertices.size(), 4u);
    EXPECT_NEAR(f.vertices[1].x, 5000, 1e-9);
    EXPECT_NEAR(f.vertices[1].z, 500, 1e-9);
    EXPECT_NEAR(f.vertices[2].x, 5000, 1e-9);
    EXPECT_NEAR(f.vertices[3].z, 1010, 1e-9);
    EXPECT_EQ(calcB.topLeftBars.runs[0].bars, std::vector<BeamBar*>{&f});
}

TEST_F(BendSupport, ElevationBendIgnoresAPieceOffToTheSide)
{
    f = LineBar({0, 0, 500}, {5000, 0, 500}, 2, 4);
    f.startCalc = f.endCalc = &calcA;
    f.kindSpec.spec = Spec(3, 20);
    // The same slope shifted 6 mm sideways: seen in elevation the lines still cross, yet in space
    // they pass each other, so nothing is joined.
    l.vertices = {{5100, 6, 510}, {10100, 6, 1010}};

    JoinRowListsAtBend(listA, calcB.topLeftBars, &calcB, 5, false);

    EXPECT_EQ(f.vertices.size(), 2u);
}

} // namespace
} // namespace korvath

/*
 * Checks how a calculation context is built and run. Building it makes a calculator per span and
 * already joins spans that meet without a support, so the join tests read the result without
 * calling Calculate. In a joined group the first calculator is the owner and lists the others as
 * its members, and the group queries then treat the chain as one span. The robustness test sends
 * degenerate beams through the whole calculation twice.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

struct JoinCase {
    const char* name;
    double gap;      // between the first span's end and the second's start, along x
    double angle;    // of the second span against x, degrees
    int secondWidth; // 0: the beam's width
    bool column;     // a 10 wide column filling the gap
    bool joined;
};

// Each row breaks at most one joining condition, and pairs of rows bracket the limits: a gap of 10
// still joins and 11 does not, a bend of 3 degrees still joins and 5 does not.
TEST(CalcContextJoin, SpansMeetingWithoutSupportJoin) {
    const JoinCase cases[] = {
        {"touching", 0, 0, 0, false, true},
        {"10 apart", 10, 0, 0, false, true},
        {"11 apart", 11, 0, 0, false, false},
        {"bent 3 degrees", 0, 3, 0, false, true},
        {"bent 5 degrees", 0, 5, 0, false, false},
        {"other width", 0, 0, 250, false, false},
        {"column in a 10 gap", 10, 0, 0, true, false},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        CalcBeamFixture f;
        f.ColumnAt(0);
        f.AddSpan(0, 6000);
        // The second span turns about its own start, so the gap stays c.gap whatever the angle.
        const double a = c.angle * std::acos(-1.0) / 180.0;
        const sys::Point2d start(6000 + c.gap, 0);
        BeamSpanModel& second = f.AddSpan(start.x, start.x + 4000 * std::cos(a), 0, 4000 * std::sin(a));
        // Only the second span gets a section of its own; with 0 it stays on the beam's width of
        // 300 and the two agree.
        if (c.secondWidth != 0) second.bottomNote.Section.Set(c.secondWidth, 600);
        // A gap of 10 joins by itself, as the second row shows; the column filling it is what
        // keeps the spans apart.
        if (c.column) f.scene.Column(6000, -300, 6000 + c.gap, 300, 0, f.kStorey);
        f.ColumnAt(start.x + 4000 * std::cos(a), 4000 * std::sin(a));
        auto context = f.Context();
        ASSERT_EQ(context->calculators.size(), 2u);
        BeamRebarCalculator* first = context->calculators[0].get();
        BeamRebarCalculator* next = context->calculators[1].get();
        EXPECT_EQ(context->spansJoinedFlag, c.joined);
        EXPECT_EQ(next->owner == first, c.joined);
        EXPECT_EQ(first->members.size(), c.joined ? 1u : 0u);
        if (c.joined) {
            EXPECT_TRUE(f.beam->spans[0].IsChained());
            EXPECT_TRUE(f.beam->spans[0].IsChainStart());
            EXPECT_FALSE(f.beam->spans[0].IsChainEnd());
            EXPECT_TRUE(f.beam->spans[1].IsChainEnd());
            // Both spans are in one group, so even the owner has no next group: the calculator
            // after it is its member.
            EXPECT_EQ(first->NextGroup(), nullptr);
            EXPECT_EQ(next->NextGroup(), nullptr);
        } else {
            EXPECT_FALSE(f.beam->spans[0].IsChained());
            EXPECT_EQ(first->NextGroup(), next);
        }
    }
}

// Three spans touch at 2000 and 5000 and form one group; the column at 9000 parts the fourth from
// them.
TEST(CalcContextJoin, GroupOfThreeIsWalkedAsOne) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.AddSpan(0, 2000);
    f.AddSpan(2000, 5000);
    f.AddSpan(5000, 8700);
    f.AddSpan(9300, 12000);
    f.ColumnAt(9000);
    f.ColumnAt(12000);
    auto context = f.Context();
    ASSERT_EQ(context->calculators.size(), 4u);
    BeamRebarCalculator* c0 = context->calculators[0].get();
    BeamRebarCalculator* c1 = context->calculators[1].get();
    BeamRebarCalculator* c2 = context->calculators[2].get();
    BeamRebarCalculator* c3 = context->calculators[3].get();
    // The owner is not in its own member list, so a group of three has two members.
    ASSERT_EQ(c0->members.size(), 2u);
    for (BeamRebarCalculator* c : {c0, c1, c2})
        EXPECT_EQ(c->NextGroup(), c3);
    // Going back gives the last calculator of the group before, not its owner. Code that wants
    // that group's length has to go on to the owner, because a member answers 0.
    EXPECT_EQ(c3->PreviousGroup(), c2);
    EXPECT_EQ(c1->PreviousGroup(), nullptr);
    EXPECT_EQ(c1->GroupLength(), 0.0);
    EXPECT_EQ(c1->GroupLast(), c2);
    // The columns take 300 off each end at 0 and at 9000.
    EXPECT_DOUBLE_EQ(c0->GroupLength(), c0->length + c1->length + c2->length);
    // This is 1700 + 3000 + 3700: the first span loses 300 to the column at 0, while the third is
    // already drawn to the column face at 8700.
    EXPECT_DOUBLE_EQ(c0->GroupLength(), 8400.0);
    std::vector<sys::Point2d> line;
    c0->AppendGroupCentreLine(line);
    // The joints at 2000 and 5000 leave no points of their own, so the line has just its two ends.
    ASSERT_EQ(line.size(), 2u);
    EXPECT_DOUBLE_EQ(line.front().x, 300.0);
    EXPECT_DOUBLE_EQ(line.back().x, 8700.0);
}

TEST(CalcContextJoin, OneSpanNeverJoins) {
    CalcBeamFixture f;
    f.AddSpan(0, 6000);
    auto context = f.Context();
    ASSERT_EQ(context->calculators.size(), 1u);
    BeamRebarCalculator* c = context->calculators[0].get();
    EXPECT_FALSE(context->spansJoinedFlag);
    EXPECT_EQ(c->previous, nullptr);
    EXPECT_EQ(c->next, nullptr);
    EXPECT_EQ(c->owner, nullptr);
    EXPECT_EQ(c->NextGroup(), nullptr);
    EXPECT_EQ(c->GroupLast(), c);
    EXPECT_DOUBLE_EQ(c->GroupLength(), c->length);
}

TEST(CalcContext, ChoicesNeverExceedTwo) {
    CalcBeamFixture f;
    f.AddSpan(0, 6000);
    auto context = f.Context();
    // 7 here and 3 below are over the limit and come back as 2; the 1 passes unchanged.
    context->SetJoinChoice(7, true);
    context->SetJoinChoice(1, false);
    context->SetThirdChoice(3);
    EXPECT_EQ(context->JoinChoice(true), 2);
    EXPECT_EQ(context->JoinChoice(false), 1);
    EXPECT_EQ(context->ThirdChoice(), 2);
    // The three choices share one byte, two bits each: 2 + 4 + 32 = 38. A value above 3 let
    // through would spill into the bits of the next choice.
    EXPECT_EQ(context->optionByte, 2 | (1 << 2) | (2 << 4));
}

TEST(CalcContext, BentBeamIsMarkedNotStraight) {
    CalcBeamFixture f;
    f.AddSpan(0, 6000);
    // The second span moves 1000 sideways over 3000, so the beam turns at x 6000.
    f.AddSpan(6000, 9000, 0, 1000);
    f.beam->shapeMode = ZrdFoucs::kShapeTopProfile;
    auto context = f.Context();
    EXPECT_EQ(f.beam->shapeMode, ZrdFoucs::kShapeFolded) << "a floor without roofs clears bit 1 first";
}

// Degenerate beams run the whole chain without a crash; a group that cannot be laid marks
// the beam incomplete, and the bars that could be made stay.
struct DegenerateCase {
    const char* name;
    int kind; // 0 zero-length span, 1 coincident points amid a good span, 2 width 1, 3 no supports, 4 no
              // spans, 5 no bar texts
    bool incomplete;
};

TEST(CalcContextRobustness, DegenerateBeamsRunTheChain) {
    const DegenerateCase cases[] = {
        {"zero-length span", 0, true}, {"second span of no length", 1, true},
        {"width 1", 2, false},         {"no supports", 3, false},
        {"no spans", 4, false},        {"no bar texts", 5, true},
    };
    for (const DegenerateCase& c : cases) {
        SCOPED_TRACE(c.name);
        CalcBeamFixture f;
        switch (c.kind) {
        case 0:
            f.AddSpan(1000, 1000);
            break;
        case 1:
            f.ColumnAt(0);
            f.AddSpan(0, 6000);
            f.ColumnAt(6000);
            f.AddSpan(6000, 6000);
            break;
        case 2:
            f.beam->notation.Section.Set(1, 600);
            f.AddSpan(0, 6000);
            break;
        case 3:
            f.AddSpan(0, 6000);
            break;
        case 4:
            break;
        case 5:
            f.beam->notation.TopBars.clear();
            f.beam->notation.BottomBars.clear();
            f.ColumnAt(0);
            f.AddSpan(0, 6000);
            f.ColumnAt(6000);
            break;
        }
        auto context = f.Context();
        // With null output lists the bars can still be read from the context, as the checks below
        // do. The answer is 0 even for a beam marked incomplete, so a caller has to ask
        // IsCalcIncomplete as well.
        EXPECT_EQ(context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1), 0);
        EXPECT_EQ(f.beam->IsCalcIncomplete(), c.incomplete);
        if (c.kind == 1) {
            EXPECT_FALSE(context->TopBars().runs.empty()) << "the good span keeps its bars";
        }
        if (c.kind == 3) {
            EXPECT_FALSE(context->TopBars().runs.empty()) << "a free beam is a cantilever with bars";
        }
        for (BarGroup* g : {&context->TopBars(), &context->BottomBars(), &context->SideBars()}) {
            for (const BarRun& run : g->runs) {
                for (const BeamBar* bar : run.bars) {
                    // The runs hold plain pointers, so each has to be a bar the context still
                    // holds; a pointer to a dropped bar would dangle.
                    EXPECT_TRUE(context->HoldsBar(bar));
                    for (const sys::Point3d& p : bar->vertices)
                        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
                }
            }
        }
        // A second calculation starts from scratch.
        const std::size_t bars = context->BarCount();
        context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
        // If bars of the first run were left behind, the count would grow with each calculation.
        EXPECT_EQ(context->BarCount(), bars);
    }
}

} // namespace
} // namespace korvath

#include <gtest/gtest.h>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// Spans whose ends meet continue each other unless a support holds the meeting point: drawn
// centre to centre through a column they rest on it as spans drawn to its faces do.
TEST(CalcSpanEnds, EndsThatMeetRestOnTheSupportThatHoldsThem) {
    const struct {
        double gap;
        bool column;
        bool supported;
    } cases[] = {
        {3.0, true, true}, {5.0, true, true}, {0.0, true, true}, {3.0, false, false}, {5.0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gap " << c.gap << (c.column ? " column" : " no column"));
        CalcBeamFixture f;
        f.ColumnAt(0);
        f.AddSpan(0, 6000);
        f.AddSpan(6000 + c.gap, 9000);
        if (c.column) f.ColumnAt(6000);
        f.ColumnAt(9000);
        auto context = f.Context();
        BeamRebarCalculator* a = context->calculators[0].get();
        BeamRebarCalculator* b = context->calculators[1].get();
        EXPECT_EQ(!IsFree(a->rightEnd), c.supported);
        EXPECT_EQ(!IsFree(b->leftEnd), c.supported);
        EXPECT_EQ(b->owner == a, !c.supported) << "ends without a support continue each other";
        if (c.supported) {
            EXPECT_NEAR(a->centreLine.back().x, 5700, 1e-6) << "moved onto the column's face";
            EXPECT_NEAR(b->centreLine.front().x, 6300, 1e-6);
        }
    }
}

// A left cantilever of 2000 on a column at its inner end, then a span to a second column.
struct CantileverThenSpan : CalcBeamFixture {
    std::unique_ptr<BeamCalcContext> context;
    BeamRebarCalculator* tip = nullptr;
    BeamRebarCalculator* span = nullptr;

    CantileverThenSpan() {
        AddSpan(-2000, -300);
        AddSpan(300, 6000);
        ColumnAt(0);
        ColumnAt(6000);
        context = Context();
        tip = context->calculators[0].get();
        span = context->calculators[1].get();
    }
};

TEST(CalcSpanEnds, EndConditionsAndEndGroups) {
    CantileverThenSpan f;
    EXPECT_EQ(f.tip->EndCondition(true), 0) << "a free tip";
    EXPECT_EQ(f.tip->EndCondition(false), 3) << "a left cantilever seen from its support";
    EXPECT_EQ(f.span->EndCondition(true), 2) << "the bars go on into the cantilever";
    EXPECT_EQ(f.span->EndCondition(false), 1) << "the beam's end support";
    EXPECT_EQ(&f.tip->EndGroup(1, true), &f.tip->topRightBars);
    EXPECT_EQ(&f.tip->EndGroup(1, false), &f.tip->topRightBars);
    EXPECT_EQ(&f.span->EndGroup(2, true), &f.span->bottomLeftBars);
    EXPECT_EQ(&f.span->EndGroup(11, true), &f.span->couplingCrossBars);
    EXPECT_EQ(&f.span->EndGroup(3, false), &f.span->sideBars);
}

TEST(CalcSpanEnds, OneSpanSupportedAtBothEndsIsAnEndSupportAtEachEnd) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    BeamRebarCalculator* c = context->calculators[0].get();
    EXPECT_EQ(c->EndCondition(true), 1);
    EXPECT_EQ(c->EndCondition(false), 1);
}

TEST(CalcSpanEnds, PlainColumnsAtTheFloorTopTakeTheAnchorage) {
    for (const int offset : {0, 4}) {
        SCOPED_TRACE(offset);
        CalcBeamFixture f;
        f.scene.Column(-300, -300, 300, 300, 0, f.kStorey, false);
        f.scene.Column(5700, -300, 6300, 300, 0, f.kStorey, false);
        f.AddSpan(0, 6000);
        if (offset != 0) f.beam->notation.TopElevation = offset;
        auto context = f.Context();
        BeamRebarCalculator* c = context->calculators[0].get();
        EXPECT_EQ(c->startSupportHolds, offset == 0 ? 1 : 0);
        EXPECT_EQ(c->endSupportHolds, offset == 0 ? 1 : 0);
    }
}

TEST(CalcHandOver, OnlyTheRequestedGroupsReachTheContext) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, 2);
    BeamRebarCalculator* c = context->calculators[0].get();
    EXPECT_TRUE(context->TopBars().runs.empty());
    // The through bars that the three bottom groups share go over once, as one row.
    ASSERT_EQ(context->BottomBars().runs.size(), 1u);
    EXPECT_EQ(context->BottomBars().runs[0].bars, c->bottomMidBars.runs[0].bars);
    ASSERT_FALSE(c->topLeftBars.runs.empty());
    // The joining step settles the last span's bars; a hand-over of the bottom bars alone
    // leaves the top bars' status as it finds it.
    for (BeamBar* bar : c->topLeftBars.runs[0].bars)
        bar->status = 0;
    c->HandOverBars(2, false);
    for (const BeamBar* bar : c->topLeftBars.runs[0].bars)
        EXPECT_EQ(bar->status, 0) << "top bars not handed over keep their status";

    c->topMidBars.runs[0].bars[0]->status = 2;
    BeamRebarCalculator::SetBarStatus(c->topMidBars, 1);
    EXPECT_EQ(c->topMidBars.runs[0].bars[0]->status, 2) << "a fixed bar stays fixed";
    EXPECT_EQ(c->topMidBars.runs[0].bars[1]->status, 1);
}

} // namespace
} // namespace korvath

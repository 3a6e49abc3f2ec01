#include <gtest/gtest.h>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// One span 5400 between column faces (x 300 to 5700); support bars reach 3000 (first row)
// and 1000 (further rows), so those of the two supports overlap in the span.
struct OverlappingSupportBars : CalcBeamFixture {
    std::unique_ptr<BeamCalcContext> context;
    BeamRebarCalculator* calc = nullptr;

    OverlappingSupportBars(const wchar_t* start, const wchar_t* end) {
        ModuleBeamSettings().firstRowExtension = L"3000";
        ModuleBeamSettings().secondRowExtension = L"1000";
        ColumnAt(0);
        ColumnAt(6000);
        AddSpan(0, 6000);
        beam->spans[0].supportNotes[0].SetText(start);
        beam->spans[0].supportNotes[2].SetText(end);
        context = Context();
        testing::RunSetUpOnly(*context);
        calc = context->calculators.front().get();
    }
};

TEST(CalcRowsCombined, SupportRowsAreCombinedRowByRow) {
    // Start: 4C25 over 2C25; end: C25, C28, C28, C25; middle: the beam's 2C25.
    OverlappingSupportBars f(L"4C25/2C25", L"2C25+2C28");
    BeamRebarCalculator& c = *f.calc;
    ASSERT_EQ(c.topLeftBars.runs.size(), 2u);
    ASSERT_EQ(c.topMidBars.runs.size(), 1u);
    ASSERT_EQ(c.topRightBars.runs.size(), 1u);
    const std::vector<BeamBar*>& start = c.topLeftBars.runs[0].bars;
    const std::vector<BeamBar*>& end = c.topRightBars.runs[0].bars;
    ASSERT_EQ(start.size(), 4u);
    ASSERT_EQ(end.size(), 4u);
    // The outer C25 of both supports pair up into bars from support to support.
    EXPECT_EQ(end[0], start[0]);
    EXPECT_EQ(end[3], start[3]);
    EXPECT_EQ(end[1]->kindSpec.spec.DiameterMm(), 28);
    for (BeamBar* through : {start[0], start[3]}) {
        EXPECT_EQ(through->endKind, static_cast<std::uint32_t>(kBarAtEndSupport));
        EXPECT_NEAR(through->vertices.front().x, 300, 1e-6);
        EXPECT_NEAR(through->vertices.back().x, 5700, 1e-6);
    }
    for (BeamBar* cut : {start[1], start[2]}) {
        EXPECT_EQ(cut->endKind, static_cast<std::uint32_t>(kBarAtStartSupport));
        EXPECT_NEAR(cut->vertices.back().x, 3300, 1e-6) << "3000 into the span";
    }
    EXPECT_NEAR(end[1]->vertices.front().x, 2700, 1e-6);
    // The second start row stays over its support with the further rows' reach, 50 lower.
    const std::vector<BeamBar*>& second = c.topLeftBars.runs[1].bars;
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(c.topLeftBars.runs[1].code, 2);
    EXPECT_NEAR(second[0]->vertices.back().x, 1300, 1e-6);
    EXPECT_NEAR(second[0]->vertices.front().z, start[0]->vertices.front().z - 50, 1e-6);
    // The middle row starts at the start bars' cut-off; the end cut-off lies before that,
    // so the line's layout moves its end a third of the span (1800) in from the end.
    ASSERT_EQ(c.topMidBars.runs[0].bars.size(), 2u);
    EXPECT_NEAR(c.topMidBars.runs[0].bars[0]->vertices.front().x, 3300, 1e-6);
    EXPECT_NEAR(c.topMidBars.runs[0].bars[0]->vertices.back().x, 3900, 1e-6);
}

TEST(CalcRowsCombined, EqualSupportRowsRunThrough) {
    OverlappingSupportBars f(L"4C25", L"4C25");
    BeamRebarCalculator& c = *f.calc;
    ASSERT_EQ(c.topLeftBars.runs.size(), 1u);
    EXPECT_EQ(c.topMidBars.runs[0].bars, c.topLeftBars.runs[0].bars);
    EXPECT_EQ(c.topRightBars.runs[0].bars, c.topLeftBars.runs[0].bars);
    for (const BeamBar* bar : c.topLeftBars.runs[0].bars) {
        EXPECT_NEAR(bar->vertices.front().x, 300, 1e-6);
        EXPECT_NEAR(bar->vertices.back().x, 5700, 1e-6);
    }
}

TEST(CalcRowsCombined, WeakStartSupportTakesTheMiddleBars) {
    // The start text holds fewer bars than the middle's load-bearing bars: the middle's
    // rows stand at the start support.
    CalcBeamFixture f;
    f.beam->notation.TopBars = L"4C22";
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    f.beam->spans[0].supportNotes[0].SetText(L"2C25");
    auto context = f.Context();
    context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
    const BarGroup& start = context->calculators.front()->topLeftBars;
    ASSERT_EQ(start.runs.size(), 1u);
    ASSERT_EQ(start.runs[0].bars.size(), 4u);
    EXPECT_EQ(start.runs[0].bars[0]->kindSpec.spec.DiameterMm(), 22);
}

TEST(CalcRowsCombined, FoundationBottomsContinueOnlyWithinTenMillimetres) {
    for (const int drop : {9, 10}) {
        SCOPED_TRACE(drop);
        CalcBeamFixture f;
        f.beam->notation.Kind = kBeamKindJL;
        f.AddSpan(0, 5700);
        f.ColumnAt(6000);
        f.AddSpan(6300, 9000);
        auto context = f.Context();
        BeamRebarCalculator* a = context->calculators[0].get();
        BeamRebarCalculator* b = context->calculators[1].get();
        ASSERT_EQ(b->owner, nullptr);
        b->topLevel = a->topLevel - drop;
        EXPECT_EQ(a->NeighbourContinues(4), drop < 10);
        EXPECT_EQ(b->NeighbourContinues(3), drop < 10);
        EXPECT_FALSE(a->NeighbourContinues(1)) << "the first span has no neighbour before it";
        EXPECT_EQ(a->NeighbourContinues(2), drop < 10) << "top bars compare the tops";
    }
}

} // namespace
} // namespace korvath

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// KL1 300x600 over three 600 columns at x 0, 6000 and 12000: two spans with a middle
// support 600 wide (gap 600). Bottom bars 4C25 run over each whole span.
struct TwoSpans {
    CalcBeamFixture f;
    std::unique_ptr<BeamCalcContext> context;

    explicit TwoSpans(int secondHeight, const wchar_t* secondBottomBars = nullptr, std::uint8_t option = 0,
                      bool sideBars = false, int secondTopStep = 0) {
        if (sideBars) f.beam->notation.SideBars.SetCount(3, 12, 4, false);
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.ColumnAt(12000);
        // The spans end at the faces of the middle column.
        f.AddSpan(0, 5700);
        f.AddSpan(6300, 12000);
        if (secondHeight != 600) f.beam->spans[1].bottomNote.Section.Set(300, secondHeight);
        if (secondTopStep != 0) f.beam->spans[1].topNote.SetElevation(secondTopStep);
        if (secondBottomBars != nullptr) f.beam->spans[1].bottomNote.SetText(secondBottomBars);
        context = std::make_unique<BeamCalcContext>(f.beam.get(), &f.scene.supports, option);
        context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
    }
    BeamRebarCalculator& First() { return *context->calculators[0]; }
    BeamRebarCalculator& Second() { return *context->calculators[1]; }

    // Bars of the first span's bottom rows that ended at the middle support and now run on.
    int JoinedBottomBars() {
        int joined = 0;
        for (const BarRun& run : First().bottomRightBars.runs) {
            for (const BeamBar* bar : run.bars) {
                if (!bar->jointVertices.empty() && bar->endCalc == &Second()) ++joined;
            }
        }
        return joined;
    }
};

struct BottomCase {
    const char* name;
    int secondHeight;
    const wchar_t* secondBottomBars;
    int joined;
};

class BottomStepTable : public ::testing::TestWithParam<BottomCase> {};

// Both spans share their top; the second one's height sets the bottom step. A step of 25 or
// more keeps every bottom bar apart, below it the rows pair in order and all four join,
// bar by bar as far as the pieces have one diameter.
TEST_P(BottomStepTable, BottomsDifferingBy25OrMoreNeverJoin) {
    const BottomCase& c = GetParam();
    TwoSpans beam(c.secondHeight, c.secondBottomBars);
    ASSERT_EQ(beam.context->calculators.size(), 2u);
    ASSERT_EQ(beam.First().NextGroup(), &beam.Second());
    EXPECT_EQ(beam.JoinedBottomBars(), c.joined);
    if (c.joined != 0) {
        // The row after the support names the merged bars.
        const BeamBar* merged = beam.First().bottomRightBars.runs[0].bars[0];
        EXPECT_EQ(beam.Second().bottomLeftBars.runs[0].bars[0], merged);
        EXPECT_EQ(merged->vertices.size(), 4u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BottomStepTable,
                         ::testing::Values(BottomCase{"level", 600, nullptr, 4},
                                           BottomCase{"deeperBy24", 624, nullptr, 4},
                                           BottomCase{"deeperBy25", 625, nullptr, 0},
                                           BottomCase{"deeperBy100", 700, nullptr, 0},
                                           BottomCase{"shallowerBy24", 576, nullptr, 4},
                                           BottomCase{"shallowerBy25", 575, nullptr, 0},
                                           // Level bottoms, but the pieces differ in diameter.
                                           BottomCase{"otherDiameter", 600, L"4C22", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MiddleSupportJoins, BottomJoinModeTwoKeepsBottomBarsApart) {
    // Bits 0-1 of the option byte: the bottom-join mode of a frame beam.
    TwoSpans beam(600, nullptr, 2);
    EXPECT_EQ(beam.JoinedBottomBars(), 0);
    // The top bars are not affected by the bottom mode.
    EXPECT_EQ(beam.First().topRightBars.runs[0].bars[0]->endCalc, &beam.Second());
}

TEST(MiddleSupportJoins, TopBarsJoinOverTheSupportAndTheLastGroupIsSettled) {
    TwoSpans beam(600);
    int joined = 0;
    for (const BarRun& run : beam.First().topRightBars.runs) {
        for (const BeamBar* bar : run.bars) {
            if (bar->endCalc == &beam.Second()) ++joined;
        }
    }
    EXPECT_EQ(joined, 2);
    for (const BarRun& run : beam.Second().bottomRightBars.runs) {
        for (const BeamBar* bar : run.bars) EXPECT_NE(bar->status, 0);
    }
}

// One span between two columns with 1500-long haunches at both ends; the settings anchor
// bottom bars into the haunch. The bottom bars (laE 40d = 1000 for C25) end 1000 beyond each
// haunch's inner end: 300 + 1500 - 1000 = 800 and 5700 - 1500 + 1000 = 5200.
TEST(MiddleSupportJoins, BottomBarsAnchorIntoTheHaunchesOfASingleSpan) {
    for (const bool intoHaunch : {true, false}) {
        SCOPED_TRACE(intoHaunch);
        CalcBeamFixture f;
        ModuleBeamSettings().SetHaunchBottomIntoHaunch(intoHaunch);
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.AddSpan(0, 6000);
        f.beam->notation.Haunch.length = 1500;
        f.beam->notation.Haunch.height = 300;
        f.beam->notation.Haunch.bars.spec = RebarSpec{3, 25};
        f.beam->notation.Haunch.bars.number = 2;
        auto context = f.Context();
        context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
        const BeamRebarCalculator& c = *context->calculators.front();
        ASSERT_FALSE(c.bottomLeftBars.runs.empty());
        for (const BeamBar* bar : c.bottomLeftBars.runs[0].bars) {
            ASSERT_EQ(bar->vertices.size(), 2u);
            if (intoHaunch) {
                EXPECT_NEAR(bar->vertices.front().x, 800, 1e-6);
                EXPECT_NEAR(bar->vertices.back().x, 5200, 1e-6);
            } else {
                // Not stopped in the haunches: anchored into the columns, past their faces.
                EXPECT_LT(bar->vertices.front().x, 300);
                EXPECT_GT(bar->vertices.back().x, 5700);
            }
        }
    }
}

struct SideCase {
    const char* name;
    std::uint8_t option; // bits 4-5: the side-bar join mode
    bool joined;
};

class SideJoinTable : public ::testing::TestWithParam<SideCase> {};

// Side bars G4C12 (a row on each side, two bars one above the other) over the 600 support. Mode 0 joins only where the two
// straight anchorages (15d = 180 each) do not fit the support (360 < 580: they stay open);
// mode 1 joins row with row; mode 2 settles them apart.
TEST_P(SideJoinTable, SideBarsJoinRowByRowByTheirMode) {
    const SideCase& c = GetParam();
    TwoSpans beam(600, nullptr, c.option, true);
    const BarGroup& first = beam.First().sideBars;
    // A row on each side, each with two bars one above the other.
    ASSERT_EQ(first.runs.size(), 2u);
    for (std::size_t i = 0; i < first.runs.size(); ++i) {
        ASSERT_EQ(first.runs[i].bars.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            const BeamBar* bar = first.runs[i].bars[k];
            EXPECT_EQ(bar->endCalc == &beam.Second(), c.joined);
            if (!c.joined) continue;
            // Each bar continues the bar of the same row at its own height, not the bar above.
            const std::vector<BeamBar*>& next = beam.Second().sideBars.runs[i].bars;
            EXPECT_NE(std::find(next.begin(), next.end(), bar), next.end());
            ASSERT_EQ(bar->vertices.size(), 4u);
            EXPECT_NEAR(bar->vertices[1].z, bar->vertices[2].z, 1e-6);
            EXPECT_NEAR(bar->vertices[1].y, bar->vertices[2].y, 1e-6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SideJoinTable,
                         ::testing::Values(SideCase{"anchorsFit", 0x00, false},
                                           SideCase{"alwaysJoin", 0x10, true},
                                           SideCase{"neverJoin", 0x20, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An L-shaped beam: along x to a corner column, then along y. The side lines of both spans
// meet at the corner, so the joint turns left and the top bars turn the corner as one bar.
TEST(MiddleSupportJoins, TopBarsTurnTheCornerAtATurningJoint) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.ColumnAt(6000, 6000);
    f.AddSpan(0, 5700);
    f.AddSpan(6000, 6000, 300, 5700);
    auto context = f.Context();
    context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
    BeamRebarCalculator& first = *context->calculators[0];
    BeamRebarCalculator& second = *context->calculators[1];
    ASSERT_EQ(first.NextGroup(), &second);
    ASSERT_FALSE(first.topRightBars.runs.empty());
    int turned = 0;
    for (const BeamBar* bar : first.topRightBars.runs[0].bars) {
        if (bar->endCalc != &second) continue;
        ++turned;
        // The bar runs along x, then along y from where the two bar lines cross.
        ASSERT_GE(bar->vertices.size(), 3u);
        const sys::Point3d& corner = bar->vertices[bar->jointVertices.front()];
        EXPECT_NEAR(bar->vertices.front().y, corner.y, 1e-6);
        EXPECT_NEAR(bar->vertices.back().x, corner.x, 1e-6);
    }
    EXPECT_EQ(turned, 2);
}

// The top bars run on while the top levels differ by no more than the "面筋连接" rule with
// l = gap - 50 = 550: the default l/6 gives 91.
TEST(MiddleSupportJoins, TopBarsJoinOnlyWithinTheTopStepLimit) {
    for (const int step : {-91, -92}) {
        SCOPED_TRACE(step);
        TwoSpans beam(600, nullptr, 0, false, step);
        ASSERT_EQ(beam.Second().topLevel, beam.First().topLevel + step);
        int joined = 0;
        for (const BeamBar* bar : beam.First().topRightBars.runs[0].bars) joined += bar->endCalc == &beam.Second();
        EXPECT_EQ(joined, step == -91 ? 2 : 0);
    }
}

// Bottom-join mode 0: bottom bars whose two straight anchorages (laE 40d = 1000 each) fit
// into the support stay apart. A 2000 wide support (gap 2000) does not hold them (2000 is
// not less than 1980); a 2100 wide one does (2000 < 2080).
TEST(MiddleSupportJoins, BottomBarsStayApartWhereBothAnchoragesFitTheSupport) {
    for (const int width : {2000, 2100}) {
        SCOPED_TRACE(width);
        CalcBeamFixture f;
        f.ColumnAt(0);
        f.scene.Column(6000 - width / 2, -300, 6000 + width / 2, 300, 0, f.kStorey);
        f.ColumnAt(12000 + width);
        f.AddSpan(0, 6000 - width / 2);
        f.AddSpan(6000 + width / 2, 12000 + width);
        auto context = f.Context();
        context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
        BeamRebarCalculator& second = *context->calculators[1];
        int joined = 0;
        for (const BeamBar* bar : context->calculators[0]->bottomRightBars.runs[0].bars)
            joined += bar->endCalc == &second;
        EXPECT_EQ(joined, width == 2000 ? 4 : 0);
    }
}

// Two spans in line over a middle column, the second shifted sideways by `offset`. Their
// top bars join while the two 300 wide beams overlap by their side cover and 10 more (all
// of them in line, those that meet when shifted); past that, the beams miss each other and
// every bar stays in its span.
TEST(MiddleSupportJoins, BeamsShiftedSidewaysJoinUntilTheyMissEachOther) {
    int cover = 0;
    {
        CalcBeamFixture f;
        f.ColumnAt(0);
        f.AddSpan(0, 6000);
        auto context = f.Context();
        context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
        cover = static_cast<int>(context->calculators[0]->sideCover);
    }
    ASSERT_GT(cover, 0);
    // Overlap 300 - |offset| against cover + 10: the last joining offset is 290 - cover.
    const int last = 290 - cover;
    const struct {
        int offset;
        int joined; // -1: some, not all
    } cases[] = {{0, 2}, {last, -1}, {last + 1, 0}, {-last, -1}, {-last - 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        CalcBeamFixture f;
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.ColumnAt(12000, c.offset);
        f.AddSpan(0, 5700);
        f.AddSpan(6300, 12000, c.offset, c.offset);
        auto context = f.Context();
        context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
        ASSERT_EQ(context->calculators.size(), 2u);
        BeamRebarCalculator& first = *context->calculators[0];
        BeamRebarCalculator& second = *context->calculators[1];
        ASSERT_EQ(first.NextGroup(), &second);
        ASSERT_FALSE(first.topRightBars.runs.empty());
        int joined = 0;
        for (const BeamBar* bar : first.topRightBars.runs[0].bars) joined += bar->endCalc == &second;
        if (c.joined >= 0) {
            EXPECT_EQ(joined, c.joined);
        } else {
            // Overlapping only just: the joint is straight on, and the bars that meet join.
            EXPECT_GT(joined, 0);
        }
    }
}

// "中间锚固方式": 连通 runs the haunch bars of both sides of a middle support on through it,
// each pair as one bar; 不连通 leaves them apart.
TEST(MiddleSupportJoins, HaunchBarsRunThroughAMiddleSupportOnlyWhenSetTo) {
    for (const bool through : {true, false}) {
        SCOPED_TRACE(through);
        CalcBeamFixture f;
        ModuleBeamSettings().SetHaunchMiddleThrough(through);
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.ColumnAt(12000);
        f.AddSpan(0, 5700);
        f.AddSpan(6300, 12000);
        f.beam->notation.Haunch.length = 1500;
        f.beam->notation.Haunch.height = 300;
        f.beam->notation.Haunch.bars.spec = RebarSpec{3, 25};
        f.beam->notation.Haunch.bars.number = 2;
        auto context = f.Context();
        context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
        ASSERT_EQ(context->calculators.size(), 2u);
        BeamRebarCalculator& first = *context->calculators[0];
        BeamRebarCalculator& second = *context->calculators[1];
        const auto run = [](BeamRebarCalculator& c, int code) -> const BarRun* {
            for (const BarRun& r : c.haunchBars.runs)
                if (r.code == code) return &r;
            return nullptr;
        };
        const BarRun* before = run(first, 0);
        const BarRun* after = run(second, 1);
        ASSERT_NE(before, nullptr) << "the first span's haunch at the middle support";
        ASSERT_NE(after, nullptr) << "the second span's haunch at the middle support";
        ASSERT_EQ(before->bars.size(), 2u);
        ASSERT_EQ(after->bars.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(after->bars[i] == before->bars[i], through);
            const std::vector<sys::Point3d>& a = before->bars[i]->vertices;
            const std::vector<sys::Point3d>& b = after->bars[i]->vertices;
            if (through) {
                // One bar from the first haunch over the support into the second.
                EXPECT_LT(a.front().x, 5700);
                EXPECT_GT(a.back().x, 6300);
            } else {
                // Each anchored into the column from its own side.
                EXPECT_LT(a.back().x, 6300);
                EXPECT_GT(b.front().x, 5700);
            }
        }
    }
}

} // namespace
} // namespace korvath

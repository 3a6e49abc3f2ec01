#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/beam/slope_line.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// The context registers every calculator's lines right after creating it, in span order.
void AddAllBeamLines(BeamCalcContext& context, bool noEndStretches) {
    context.roofSegments.clear();
    for (auto& c : context.calculators) c->AddBeamLines(noEndStretches);
}

TEST(BeamSlopeLines, StraightBeamOfThreeSpansGivesOneLine) {
    CalcBeamFixture f;
    for (double x : {0.0, 6000.0, 12000.0, 18000.0}) f.ColumnAt(x);
    f.AddSpan(0, 5700);
    f.AddSpan(6300, 11700);
    f.AddSpan(12300, 18000);
    auto context = f.Context();
    ASSERT_EQ(context->calculators.size(), 3u);
    AddAllBeamLines(*context, true);
    ASSERT_EQ(context->roofSegments.size(), 1u);
    const SlopeLine& line = context->roofSegments.front();
    EXPECT_EQ(line.width, 300);
    ASSERT_EQ(line.lines[0].size(), line.lines[1].size());
    ASSERT_EQ(line.lines[0].size(), line.lines[2].size());
    EXPECT_NEAR(line.lines[0].front().x, 300, 1e-6);
    EXPECT_NEAR(line.lines[0].back().x, 17700, 1e-6);
    // The side lines lie half the width to either side.
    EXPECT_NEAR(line.lines[1].front().y, 150, 1e-6);
    EXPECT_NEAR(line.lines[2].front().y, -150, 1e-6);
}

TEST(BeamSlopeLines, KinkInPlanStartsANewLine) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 5700);
    // About 9.5 degrees off the first span's direction.
    f.AddSpan(6300, 11700, 0, 900);
    auto context = f.Context();
    AddAllBeamLines(*context, true);
    ASSERT_EQ(context->roofSegments.size(), 2u);
    EXPECT_NEAR(context->roofSegments[0].lines[0].back().x, 5700, 1e-6);
    EXPECT_NEAR(context->roofSegments[1].lines[0].back().y, 900, 1e-6);
}

TEST(BeamSlopeLines, StretchesMarkWhereTheLinesEnterTheEndSupports) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.AddSpan(0, 5000);
    auto context = f.Context();
    BeamRebarCalculator& c = *context->calculators.front();
    ASSERT_FALSE(c.leftEnd.parts.empty());
    // A line from inside the column (x -100) to the free end, bent once: it keeps its ends,
    // and its start stretch runs from the column face at x 300 to its first point.
    SlopeLine line(300);
    for (int k = 0; k < 3; ++k) {
        const double y = k == 0 ? 0 : (k == 1 ? 150 : -150);
        line.lines[k] = {{-100, y, 0}, {2000, y, 0}, {5000, y, 0}};
    }
    c.MarkLineStretch(line, true);
    c.MarkLineStretch(line, false);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(line.lines[k].size(), 2u);
        ASSERT_EQ(line.startStretch[k].size(), 2u);
        EXPECT_NEAR(line.startStretch[k][0].x, 300, 1e-6);
        EXPECT_NEAR(line.startStretch[k][1].x, -100, 1e-6);
        EXPECT_TRUE(line.endStretch[k].empty()) << "a free end has no support to enter";
    }
}

} // namespace
} // namespace korvath

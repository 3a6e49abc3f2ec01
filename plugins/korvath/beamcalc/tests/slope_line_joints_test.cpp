// The joints of a beam laid along several slope lines: the bars are cut where one line gives
// way to the next, the pieces measured along the bars' own slope.
#include "plugins/korvath/beamcalc/slope_line_joints.h"

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/slope_line.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using Record = std::tuple<int, int, int>;

// A straight slope line of a 300 wide beam along x from x0 to x1, rising from z0 to z1.
SlopeLine LineAlongX(double x0, double x1, double z0, double z1) {
    SlopeLine line(300);
    line.lines[0] = {{x0, 0, z0}, {x1, 0, z1}};
    line.lines[1] = {{x0, 150, z0}, {x1, 150, z1}};
    line.lines[2] = {{x0, -150, z0}, {x1, -150, z1}};
    return line;
}

std::vector<Record> Records(const BeamBar& bar) {
    std::vector<Record> out;
    for (const JointCrossing& c : bar.jointCrossings)
        out.emplace_back(c.result, c.pieceLength, c.lineIndex);
    return out;
}

TEST(SlopeLineJointLines, InnerEndsOfTheLinesOnly) {
    // One line: no inner end.
    EXPECT_TRUE(SlopeLineJointLines({LineAlongX(0, 6000, 0, 0)}).empty());
    EXPECT_TRUE(SlopeLineJointLines({}).empty());

    // Two lines meeting at 6000: one line across the beam there, from its right face to its left.
    const auto two = SlopeLineJointLines({LineAlongX(0, 6000, 0, 0), LineAlongX(6000, 12000, 0, 800)});
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].start.x, 6000);
    EXPECT_EQ(two[0].start.y, -150);
    EXPECT_EQ(two[0].end.x, 6000);
    EXPECT_EQ(two[0].end.y, 150);

    // A gap between the lines (a stretch no roof covers): both ends bound it.
    const auto gap = SlopeLineJointLines({LineAlongX(0, 5000, 0, 0), LineAlongX(7000, 12000, 0, 0)});
    ASSERT_EQ(gap.size(), 2u);
    EXPECT_EQ(gap[0].start.x, 5000);
    EXPECT_EQ(gap[1].start.x, 7000);

    // A line without side lines gives nothing.
    SlopeLine bare(300);
    bare.lines[0] = {{6000, 0, 0}, {12000, 0, 0}};
    EXPECT_TRUE(SlopeLineJointLines({LineAlongX(0, 6000, 0, 0), bare}).empty());
}

class FitJointsToSlopeLinesTest : public ::testing::Test {
protected:
    testing::CalcBeamFixture t;
    std::unique_ptr<BeamCalcContext> context;

    void SetUp() override {
        t.AddSpan(0, 6000);
        t.AddSpan(6000, 12000);
        t.ColumnAt(0);
        t.ColumnAt(6000);
        t.ColumnAt(12000);
        context = t.Context();
        ASSERT_EQ(context->calculators.size(), 2u);
        // Only the bars the test lays.
        for (auto& c : context->calculators) {
            for (BarGroup* g : {&c->topLeftBars, &c->topMidBars, &c->topRightBars, &c->bottomLeftBars,
                                &c->bottomMidBars, &c->bottomRightBars, &c->sideBars})
                g->runs.clear();
        }
    }

    BeamBar* Lay(BarGroup& group, std::vector<sys::Point3d> vertices) {
        auto owned = std::make_unique<BeamBar>();
        owned->vertices = std::move(vertices);
        BeamBar* bar = context->AdoptBar(std::move(owned));
        group.runs.emplace_back(1, sys::Point3d(1, 0, 0));
        group.runs.back().bars.push_back(bar);
        return bar;
    }
};

TEST_F(FitJointsToSlopeLinesTest, EveryGroupIsCutWhereTheNextLineTakesOver) {
    // The second span rises 800 over its 6000: 6053 along the slope.
    context->roofSegments = {LineAlongX(0, 6000, 3300, 3300), LineAlongX(6000, 12000, 3300, 4100)};
    BeamRebarCalculator& first = *context->calculators[0];
    BeamRebarCalculator& second = *context->calculators[1];
    const std::vector<sys::Point3d> through = {{100, 0, 3270}, {6000, 0, 3270}, {12000, 0, 4070}};
    BeamBar* top = Lay(first.topMidBars, through);
    BeamBar* left = Lay(first.topLeftBars, {{100, 50, 3270}, {7000, 50, 3270}});
    BeamBar* bottom = Lay(first.bottomMidBars, {{100, 0, 2730}, {6000, 0, 2730}, {11900, 0, 2730 + 800 * 5900.0 / 6000}});
    BeamBar* side = Lay(first.sideBars, {{100, -100, 3000}, {6000, -100, 3000}, {12000, -100, 3800}});
    BeamBar* right = Lay(first.topRightBars, {{5500, 0, 3270}, {6500, 0, 3270}});
    // Bars that end before the joint line keep no records.
    BeamBar* shortBar = Lay(first.bottomLeftBars, {{100, 0, 2730}, {5900, 0, 2730}});
    // The next group is walked too.
    BeamBar* later = Lay(second.bottomRightBars, {{5000, 0, 2730}, {6000, 0, 2730}, {11900, 0, 3500}});

    first.FitJointsToSlopeLines();

    const int slope = static_cast<int>(std::hypot(6000.0, 800.0) + 0.5);
    EXPECT_EQ(Records(*top), (std::vector<Record>{{1, 5900, 0}, {0, slope, -1}}));
    EXPECT_EQ(Records(*side), (std::vector<Record>{{1, 5900, 0}, {0, slope, -1}}));
    ASSERT_EQ(bottom->jointCrossings.size(), 2u);
    EXPECT_EQ(bottom->jointCrossings[0].pieceLength, 5900);
    EXPECT_NEAR(bottom->jointCrossings[1].pieceLength, std::hypot(5900.0, 800 * 5900.0 / 6000), 1.0);
    ASSERT_EQ(left->jointCrossings.size(), 2u);
    EXPECT_EQ(left->jointCrossings[0].pieceLength, 5900);
    ASSERT_EQ(right->jointCrossings.size(), 2u);
    EXPECT_EQ(right->jointCrossings[0].pieceLength, 500);
    EXPECT_TRUE(shortBar->jointCrossings.empty());
    ASSERT_EQ(later->jointCrossings.size(), 2u);
    EXPECT_EQ(later->jointCrossings[0].pieceLength, 1000);
}

TEST_F(FitJointsToSlopeLinesTest, WithoutLinesOrWithRecordsNothingChanges) {
    BeamRebarCalculator& first = *context->calculators[0];
    BeamBar* top = Lay(first.topMidBars, {{100, 0, 3270}, {11900, 0, 3270}});
    first.FitJointsToSlopeLines();
    EXPECT_TRUE(top->jointCrossings.empty()) << "no slope lines";

    // One line along the whole beam has no inner end.
    context->roofSegments = {LineAlongX(0, 12000, 3300, 3300)};
    first.FitJointsToSlopeLines();
    EXPECT_TRUE(top->jointCrossings.empty()) << "a single line";

    // Records already there (the preset joint lines) are kept.
    context->roofSegments = {LineAlongX(0, 6000, 3300, 3300), LineAlongX(6000, 12000, 3300, 3300)};
    top->jointCrossings = {{1, 3000, 0}, {0, 8800, -1}};
    first.FitJointsToSlopeLines();
    EXPECT_EQ(Records(*top), (std::vector<Record>{{1, 3000, 0}, {0, 8800, -1}}));

    // A recompute of one group stops after it.
    BeamBar* later = Lay(context->calculators[1]->topMidBars, {{5000, 0, 3270}, {11900, 0, 3270}});
    first.singleGroup = 1;
    first.FitJointsToSlopeLines();
    EXPECT_TRUE(later->jointCrossings.empty());
    first.singleGroup = 0;
    first.FitJointsToSlopeLines();
    EXPECT_EQ(Records(*later), (std::vector<Record>{{1, 1000, 0}, {0, 5900, -1}}));
}

} // namespace
} // namespace korvath

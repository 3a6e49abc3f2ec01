#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"

namespace korvath {
namespace {

// One span on the x axis from 0 to 6000, 300 x 600, top 3000, side cover 25, in a context
// whose beam follows the slabs (shape bit 1).
class TopProfile : public ::testing::Test {
protected:
    ZrdFoucs beam;
    BeamCalcContext context;
    BeamSpanModel span{sys::Point2d(0, 0), sys::Point2d(6000, 0)};
    BeamRebarCalculator c;

    TopProfile() {
        beam.shapeMode = ZrdFoucs::kShapeTopProfile;
        context.beam = &beam;
        c.context = &context;
        c.beam = &beam;
        c.span = &span;
        c.centreLine = {{0, 0}, {6000, 0}};
        c.length = 6000;
        c.topLevel = 3000;
        c.sideCover = 25;
        c.section.Set(300, 600);
    }
    // A slope line along the centre polyline (its side lines do not matter here).
    void AddSlopeLine(std::vector<sys::Point3d> centre) {
        SlopeLine line(300);
        line.lines[0] = std::move(centre);
        context.roofSegments.push_back(std::move(line));
    }
};

TEST_F(TopProfile, LevelsWithin5CountAsOne) {
    AddSlopeLine({{-500, 0, 3000}, {2000, 0, 3003}, {4000, 0, 3010}, {6500, 0, 3010}});
    c.BuildTopProfile();
    ASSERT_EQ(span.topProfile.size(), 4u);
    EXPECT_EQ(c.topLevels, (std::vector<std::int32_t>{3000, 3010}));
}

TEST_F(TopProfile, ProfileIsClippedToTheSpanEnds) {
    // Rising 1 in 10 from x -1000 to 7000: cut at the span's end planes.
    AddSlopeLine({{-1000, 0, 2900}, {7000, 0, 3700}});
    c.BuildTopProfile();
    ASSERT_EQ(span.topProfile.size(), 2u);
    EXPECT_NEAR(span.topProfile[0].x, 0, 1e-9);
    EXPECT_NEAR(span.topProfile[0].z, 3000, 1e-9);
    EXPECT_NEAR(span.topProfile[1].x, 6000, 1e-9);
    EXPECT_NEAR(span.topProfile[1].z, 3600, 1e-9);
    // One segment: one upper and one lower strip of four corners, 300 wide.
    ASSERT_EQ(c.topProfileA.size(), 1u);
    ASSERT_EQ(c.topProfileB.size(), 1u);
    const std::vector<sys::Point3d>& upper = c.topProfileA[0].corners;
    const std::vector<sys::Point3d>& lower = c.topProfileB[0].corners;
    ASSERT_EQ(upper.size(), 4u);
    ASSERT_EQ(lower.size(), 4u);
    EXPECT_NEAR(upper[0].y - upper[3].y, 300, 1e-6);
    EXPECT_NEAR(lower[3].y - lower[0].y, 300, 1e-6);
    EXPECT_GT(upper[0].z, lower[0].z);
}

struct AxisCase {
    const char* name;
    double offset;
    bool used;
};

class SlopeLineAxis : public TopProfile, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(SlopeLineAxis, OnlyLinesOnTheSpansAxisGiveItsProfile) {
    const double y = GetParam().offset;
    AddSlopeLine({{0, y, 3000}, {6000, y, 3100}});
    c.BuildTopProfile();
    EXPECT_EQ(span.topProfile.size(), GetParam().used ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlopeLineAxis,
                         ::testing::Values(AxisCase{"onAxis", 0, true}, AxisCase{"fiveOff", 5, true},
                                           AxisCase{"sixOff", 6, false}, AxisCase{"sixOffOtherSide", -6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TopProfile, ShortFirstSegmentFoldsIntoTheNext) {
    // The first segment is 100 long: its end point goes, and the line through the next two
    // points is carried back to the span's start line.
    AddSlopeLine({{0, 0, 3000}, {100, 0, 3050}, {3100, 0, 3350}, {6000, 0, 3350}});
    c.BuildTopProfile();
    ASSERT_EQ(span.topProfile.size(), 3u);
    EXPECT_NEAR(span.topProfile[0].x, 0, 1e-9);
    EXPECT_NEAR(span.topProfile[0].z, 3040, 1e-9);
    EXPECT_NEAR(span.topProfile[1].x, 3100, 1e-9);
}

TEST_F(TopProfile, FoldedBeamIsFlatAndUnflaggedBeamHasNoProfile) {
    AddSlopeLine({{0, 0, 3000}, {6000, 0, 3600}});
    beam.shapeMode = ZrdFoucs::kShapeFolded;
    c.BuildTopProfile();
    ASSERT_EQ(span.topProfile.size(), 2u);
    EXPECT_EQ(span.topProfile[1].z, 3000);
    EXPECT_TRUE(c.topProfileA.empty());

    beam.shapeMode = 0;
    c.BuildTopProfile();
    EXPECT_TRUE(span.topProfile.empty());
    EXPECT_TRUE(c.topLevels.empty());
}

// The same strips whether or not roofs cover the floor: the span's top at 3200, 300 wide
// (y = +-150), and under it by the section height 600: 3200 - 600 = 2600.
TEST_F(TopProfile, FlatFacesSpanTheWidthAndTheHeight) {
    for (const bool roofs : {false, true}) {
        SCOPED_TRACE(roofs);
        context.roofApplies = roofs;
        c.topLevels.clear();
        c.topProfileA.clear();
        c.topProfileB.clear();
        c.MakeFlatTopFaces(3200);
        EXPECT_EQ(c.topLevels, (std::vector<std::int32_t>{3200}));
        ASSERT_EQ(span.topProfile.size(), 2u);
        EXPECT_EQ(span.topProfile[0].z, 3200);
        ASSERT_EQ(c.topProfileA.size(), 1u);
        ASSERT_EQ(c.topProfileA[0].corners.size(), 4u);
        EXPECT_EQ(c.topProfileA[0].corners[0], sys::Point3d(0, 150, 3200));
        EXPECT_EQ(c.topProfileA[0].corners[2], sys::Point3d(6000, -150, 3200));
        EXPECT_EQ(c.topProfileA[0].corners[1], sys::Point3d(6000, 150, 3200));
        EXPECT_EQ(c.topProfileA[0].corners[3], sys::Point3d(0, -150, 3200));
        ASSERT_EQ(c.topProfileB.size(), 1u);
        ASSERT_EQ(c.topProfileB[0].corners.size(), 4u);
        EXPECT_EQ(c.topProfileB[0].corners[0], sys::Point3d(0, 150, 2600));
        EXPECT_EQ(c.topProfileB[0].corners[2], sys::Point3d(6000, -150, 2600));
    }
}

} // namespace
} // namespace korvath

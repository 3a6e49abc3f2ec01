// The figures of the document's frame worked out from the view alone: render modes,
// partition labels, the orbit gizmo's circles and the axis tripod.
#include <cmath>

#include <gtest/gtest.h>

#include "tolvek/sys/document/render/frame_layout.h"
#include "tolvek/sys/geometry/angle.h"

namespace {

using sys::Point2d;

TEST(FrameLayout, RenderModeByDisplayModeToolAndView) {
    struct Case {
        int displayMode;
        bool orbit;
        bool plan;
        int expected;
    };
    const Case cases[] = {
        {0, false, true, 0}, {0, false, false, 2}, {0, true, true, 2}, {1, false, true, 3},
        {1, true, false, 3}, {2, false, true, 1},  {3, true, true, 1}, {4, false, false, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sys::ChooseRenderMode(c.displayMode, c.orbit, c.plan), c.expected)
            << c.displayMode << " " << c.orbit << " " << c.plan;
}

TEST(FrameLayout, PartitionLabelTexts) {
    EXPECT_EQ(sys::PartitionLabelText(L"", 3), L"分区3");
    EXPECT_EQ(sys::PartitionLabelText(L"A区", 3), L"A区-3");
}

TEST(FrameLayout, OnlyEdgesLongerThan1400AreLabelled) {
    // A 1400 x 1401 rectangle: the two 1401 edges only.
    const std::vector<Point2d> outline = {{0, 0}, {1400, 0}, {1400, 1401}, {0, 1401}};
    const auto labels = sys::PartitionLabels(outline, L"分区1");
    ASSERT_EQ(labels.size(), 2u);
    for (const sys::PartitionLabel& label : labels)
        EXPECT_EQ(label.text, L"分区1");
}

TEST(FrameLayout, LabelsReadUpwardsAndStandLeftOfTheEdge) {
    // Counter-clockwise square of 2000: the label of every edge lies inside, 550 from it.
    const std::vector<Point2d> outline = {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
    const auto labels = sys::PartitionLabels(outline, L"x");
    ASSERT_EQ(labels.size(), 4u);
    struct Expected {
        double x, y, angle;
    };
    // Edge into vertex 0 (from the last vertex, running down): turned over to read upwards.
    const Expected expected[] = {
        {550, 1000, sys::kHalfPi},  // (0,2000) -> (0,0), reversed
        {1000, 550, 0.0},           // (0,0) -> (2000,0)
        {1450, 1000, sys::kHalfPi}, // (2000,0) -> (2000,2000)
        {1000, 1450, 0.0},          // (2000,2000) -> (0,2000), reversed
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_NEAR(labels[i].position.x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(labels[i].position.y, expected[i].y, 1e-9) << i;
        EXPECT_NEAR(labels[i].angle, expected[i].angle, 1e-12) << i;
    }
}

TEST(FrameLayout, NearlyVerticalEdgesTurnByTheOneDegreeRule) {
    // Going up with a small leftward lean (n.x = -0.0174) is kept; a lean past the limit is
    // turned; going down, even a small rightward lean (n.x = 0.0174) is turned.
    auto angleOf = [](Point2d d) {
        const std::vector<Point2d> outline = {{0, 0}, d};
        const auto labels = sys::PartitionLabels(outline, L"x");
        // Two edges of the same length: the second runs from d back to the origin.
        return labels.at(1).angle;
    };
    const double small = std::sin(0.0174);
    const double large = std::sin(0.0176);
    EXPECT_NEAR(angleOf(Point2d(-small * 2000, std::cos(0.0174) * 2000)),
                std::atan2(std::cos(0.0174), -small), 1e-9);
    EXPECT_NEAR(angleOf(Point2d(-large * 2000, std::cos(0.0176) * 2000)),
                std::atan2(-std::cos(0.0176), large), 1e-9);
    EXPECT_NEAR(angleOf(Point2d(small * 2000, -std::cos(0.0174) * 2000)),
                std::atan2(std::cos(0.0174), -small), 1e-9);
}

TEST(FrameLayout, DegenerateOutlinesGiveNoLabels) {
    EXPECT_TRUE(sys::PartitionLabels({}, L"x").empty());
    EXPECT_TRUE(sys::PartitionLabels({{5, 5}}, L"x").empty());
    EXPECT_TRUE(sys::PartitionLabels({{5, 5}, {5, 5}, {5, 5}}, L"x").empty());
}

TEST(FrameLayout, OrbitGizmoCirclesByViewportSize) {
    EXPECT_TRUE(sys::OrbitGizmoCircles(9, 500).empty());

    const auto small = sys::OrbitGizmoCircles(150, 150);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_DOUBLE_EQ(small[0].radius, 73.0);
    EXPECT_EQ(small[0].segments, 40);
    EXPECT_DOUBLE_EQ(small[0].x, 75.0);

    const auto large = sys::OrbitGizmoCircles(400, 300);
    ASSERT_EQ(large.size(), 5u);
    EXPECT_DOUBLE_EQ(large[0].radius, 100.0);
    EXPECT_EQ(large[0].segments, 60);
    const double expected[4][2] = {{300, 150}, {100, 150}, {200, 250}, {200, 50}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(large[i + 1].x, expected[i][0]);
        EXPECT_DOUBLE_EQ(large[i + 1].y, expected[i][1]);
        EXPECT_DOUBLE_EQ(large[i + 1].radius, 11.0);
        EXPECT_EQ(large[i + 1].segments, 20);
    }
}

TEST(FrameLayout, AxisTripodFollowsTheViewMatrixRows) {
    sys::Matrix44 view = sys::Matrix44::Rotation(0.0, 0.0, 1.0, sys::kHalfPi);
    const auto arrows = sys::AxisTripodArrows(view);
    // x turned onto y: the red arrow points up.
    EXPECT_NEAR(arrows[0].end.x, 50.0, 1e-9);
    EXPECT_NEAR(arrows[0].end.y, 90.0, 1e-9);
    EXPECT_NEAR(arrows[0].tip.y, 100.0, 1e-9);
    EXPECT_EQ(arrows[0].red, 255);
    EXPECT_EQ(arrows[1].green, 255);
    EXPECT_EQ(arrows[2].blue, 255);
    // z points at the viewer: its arrow has no extent on screen.
    EXPECT_NEAR(arrows[2].end.x, 50.0, 1e-9);
    EXPECT_NEAR(arrows[2].end.z, 40.0, 1e-9);
}

} // namespace

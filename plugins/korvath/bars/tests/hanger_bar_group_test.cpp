// Hanger-bar groups: the bar's shape, its repetition and its stored form.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/korvath/bars/hanger_bar_group.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

// Along x with across the left-hand perpendicular (y): the inclines rise.
HangerBarGroup Group(std::uint8_t count)
{
    // The vectors are base, across and along, in that order.
    return HangerBarGroup({1000.0, 500.0, -600.0}, {0.0, 1.0, 0.0}, {1.0, 0.0, 0.0}, count, 50, L"2跨");
}

TEST(HangerBarGroupShape, InclinesRiseMirroredAtTheGivenAngle)
{
    for (int angle : {45, 60}) {
        sys::Point3d p[6];
        // The six points run from end to end: straight end, incline, the 250 bottom from p[2] to
        // p[3], incline, straight end.
        Group(2).BarPoints(angle, 250, 300, 800, p);
        const double a = angle * M_PI / 180.0;
        EXPECT_EQ(p[2].x, 1000.0) << angle;
        EXPECT_NEAR(p[3].x, 1250.0, 1e-9) << angle;
        // The start incline goes back and up, the end one forward and up.
        EXPECT_NEAR(p[1].x, 1000.0 - 800.0 * std::cos(a), 1e-3) << angle;
        // At 45 degrees an 800 incline rises 565.685, putting p[1] at x 434.315 and z -34.315; at
        // 60 degrees it goes back 400 and up 692.820.
        EXPECT_NEAR(p[1].z, -600.0 + 800.0 * std::sin(a), 1e-3) << angle;
        EXPECT_NEAR(p[4].x, 1250.0 + 800.0 * std::cos(a), 1e-3) << angle;
        // Compared with p[1] rather than the formula, so the two sides must match each other more
        // tightly than the trigonometry is checked.
        EXPECT_NEAR(p[4].z, p[1].z, 1e-9) << angle;
        // Straight ends run outwards, level with the incline tops.
        EXPECT_NEAR(p[0].x, p[1].x - 300.0, 1e-9) << angle;
        EXPECT_NEAR(p[5].x, p[4].x + 300.0, 1e-9) << angle;
        EXPECT_EQ(p[0].z, p[1].z) << angle;
        EXPECT_EQ(p[0].y, 500.0) << angle;
    }
}

TEST(HangerBarGroupShape, ReversedAcrossMakesTheInclinesFall)
{
    HangerBarGroup group = Group(1);
    // With along on x, this turns the cross product of along and across from +z to -z, and the
    // inclines follow it down.
    group.across = {0.0, -1.0, 0.0};
    sys::Point3d p[6];
    group.BarPoints(45, 250, 300, 800, p);
    EXPECT_LT(p[1].z, -600.0);
    EXPECT_LT(p[4].z, -600.0);
}

TEST(HangerBarGroupDraw, OneTubePerBarAndTheFirstAlways)
{
    struct Case {
        std::uint8_t count;
        std::size_t tubes;
    };
    // A count of 0 still draws one bar.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        drawtest::RecordingSink sink;
        Group(c.count).Draw3d(sink, 0, 45, 250, 300, 800);
        EXPECT_EQ(sink.CallsOf("DrawTube").size(), c.tubes) << int(c.count);
        // Each bar after the first takes one move, all inside a single push and pop, so the
        // caller's matrix comes back whatever the count.
        EXPECT_EQ(sink.CallsOf("TranslateBy").size(), c.tubes - 1) << int(c.count);
        EXPECT_EQ(sink.CallsOf("PushMatrix").size(), 1u);
        EXPECT_EQ(sink.CallsOf("PopMatrix").size(), 1u);
    }
}

TEST(HangerBarGroupRecord, RoundTripAndEquality)
{
    const HangerBarGroup group = Group(3);
    sys::FileStream s;
    group.Write(s);
    s.Seek(0);
    HangerBarGroup back;
    back.Read(s);
    EXPECT_TRUE(back.Equals(group));
    // A double near 600 can still hold a change of 1e-9, so this shows that equality allows no
    // such tolerance.
    back.base.z += 1e-9;
    EXPECT_FALSE(back.Equals(group));
}

TEST(HangerBarGroupMoves, PlanSegmentShiftAndTransform)
{
    HangerBarGroup group = Group(2);
    sys::Point2d a;
    sys::Point2d b;
    group.PlanSegment(a, b, 250);
    EXPECT_EQ(a.x, 1000.0);
    EXPECT_EQ(b.x, 1250.0);
    EXPECT_EQ(b.y, 500.0);
    // The steps build on each other: 1000 - 25 is 975, and the translation by 10 then gives 985.
    group.ShiftAlong(-25);
    EXPECT_EQ(group.base.x, 975.0);
    group.TransformBy(sys::Matrix44::Translation(10.0, 20.0, 30.0));
    EXPECT_EQ(group.base.x, 985.0);
    EXPECT_EQ(group.base.z, -570.0);
    // Directions must not take the translation; treated as a point, along.x would become 11.
    EXPECT_EQ(group.along.x, 1.0);
    EXPECT_EQ(group.across.y, 1.0);
    group.Reset();
    EXPECT_EQ(group.count, 0);
    EXPECT_EQ(group.spacing, 0);
    EXPECT_TRUE(group.label.empty());
}

} // namespace
} // namespace korvath

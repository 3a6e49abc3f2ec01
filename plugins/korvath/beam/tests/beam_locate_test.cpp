#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/arc_through_points.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"

namespace korvath {
namespace {

// A 300-wide beam of two spans: an L from (0,0) over (3000,0) up to (3000,2000), then a
// gap, then (4000,2500)-(8000,2500) along x.
void MakeTwoSpanBeam(ZrdFoucs& beam)
{
    beam.notation.Section.Set(300, 600);
    beam.AppendSpan(BeamSpanModel(std::vector<sys::Point2d>{{0, 0}, {3000, 0}, {3000, 2000}}));
    beam.AppendSpan(BeamSpanModel(sys::Point2d(4000, 2500), sys::Point2d(8000, 2500)));
}

TEST(BeamLocatePoint, WithinHalfTheWidthOnASpanElseNotOnTheBeam)
{
    ZrdFoucs beam;
    MakeTwoSpanBeam(beam);
    struct Case {
        sys::Point2d p;
        int result;
        int span;
        double along;
        int segment;
        sys::Point2d onLine;
    };
    const Case cases[] = {
        {{1000, 150}, 1, 0, 1000, 1, {1000, 0}},     {{1000, -150}, 1, 0, 1000, 1, {1000, 0}},
        {{1000, 160}, 0, 0, 0, 0, {1000, 160}},      {{3100, 500}, 1, 0, 500, 2, {3000, 500}},
        {{5000, 2600}, 1, 1, 1000, 1, {5000, 2500}}, {{3500, 2450}, 2, 1, -500, 1, {3500, 2500}},
        {{9000, 2500}, 0, 0, 0, 0, {9000, 2500}},
        // The first segment that the point projects onto decides, however far away it is.
        {{3500, 2000}, 0, 0, 0, 0, {3500, 2000}},
    };
    for (const Case& c : cases) {
        sys::Point2d p = c.p;
        sys::Point2d direction;
        BeamLocation location{-1, -1, -1, -1};
        const int result = beam.LocatePoint(&p, &direction, &location, false);
        EXPECT_EQ(result, c.result) << c.p.x << "," << c.p.y;
        EXPECT_DOUBLE_EQ(p.x, c.onLine.x) << c.p.x << "," << c.p.y;
        EXPECT_DOUBLE_EQ(p.y, c.onLine.y) << c.p.x << "," << c.p.y;
        if (result == 0) continue;
        EXPECT_EQ(location.span, c.span);
        EXPECT_DOUBLE_EQ(location.along, c.along);
        EXPECT_EQ(location.width, 300);
        EXPECT_EQ(location.segment, c.segment);
    }
}

TEST(BeamLocatePoint, TheBoxTestSkipsSpansAwayFromThePoint)
{
    ZrdFoucs beam;
    MakeTwoSpanBeam(beam);
    sys::Point2d p(5000, 2600);
    sys::Point2d direction;
    BeamLocation location;
    EXPECT_EQ(beam.LocatePoint(&p, &direction, &location, true), 1);
    EXPECT_EQ(location.span, 1);
    // In the gap the box test finds no span around the point.
    p = sys::Point2d(3500, 2500);
    EXPECT_EQ(beam.LocatePoint(&p, &direction, &location, true), 0);
}

TEST(BeamPlaceMark, TheDistanceCountsTheEarlierSegments)
{
    testing::ScopedFakeRuleHost rules;
    ZrdFoucs beam;
    MakeTwoSpanBeam(beam);
    beam.notation.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{3, 8}, 100, 200, 2);
    beam.PlaceMark(BeamLocation{0, 499.6, 300, 2}, 0);
    beam.PlaceMark(BeamLocation{0, 499.6, 300, 2}, 0);
    beam.PlaceMark(BeamLocation{5, 100, 300, 1}, 0);
    ASSERT_EQ(beam.spans[0].marks.size(), 1u);
    EXPECT_EQ(beam.spans[0].marks[0].position, 3500);
    EXPECT_EQ(beam.spans[0].marks[0].width, 300);
}

TEST(BeamTouchesSpanEnd, ALineAlongTheEndSegmentNearItsEnd)
{
    ZrdFoucs beam;
    beam.AppendSpan(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(6000, 0)));
    struct Case {
        sys::Point2d p;
        sys::Point2d line[2];
        bool touches;
    };
    const Case cases[] = {
        // Coming along the span towards its start.
        {{-30, 0}, {{-1000, 0}, {-30, 0}}, true},
        {{3, 0}, {{-1000, 0}, {3, 0}}, true},
        // More than 10 into the span is no longer at its end.
        {{20, 0}, {{-1000, 0}, {20, 0}}, false},
        // Across the start.
        {{0, -30}, {{0, -1000}, {0, -30}}, false},
        // Along the span but too far from it for the tolerance.
        {{-200, 0}, {{-1000, 0}, {-200, 0}}, false},
        // In the middle of the span.
        {{3000, 0}, {{2000, 0}, {3000, 0}}, false},
        // Towards the end from beyond it.
        {{6030, 0}, {{7000, 0}, {6030, 0}}, true},
        // Far from both ends.
        {{3000, 5000}, {{3000, 6000}, {3000, 5000}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(beam.TouchesSpanEnd(c.p, c.line, 50, 0), c.touches) << c.p.x << "," << c.p.y;
    }
    const sys::Point2d line[2] = {{-1000, 0}, {-30, 0}};
    EXPECT_FALSE(beam.TouchesSpanEnd({-30, 0}, line, 50, 1));
    EXPECT_FALSE(beam.TouchesSpanEnd({-30, 0}, line, 50, -1));
}

TEST(BeamDirections, ReferenceAndMainDirection)
{
    ZrdFoucs beam;
    beam.AppendSpan(BeamSpanModel(std::vector<sys::Point2d>{{0, 0}, {1000, 0}, {1000, 3000}}));
    beam.AppendSpan(BeamSpanModel(sys::Point2d(1000, 3000), sys::Point2d(1000.01, 5000)));
    sys::Point2d direction;
    beam.ReferenceDirection(&direction);
    EXPECT_NEAR(direction.x, 1.0, 1e-12);
    EXPECT_NEAR(direction.y, 0.0, 1e-12);

    beam.shapeMode = ZrdFoucs::kShapeFolded;
    beam.ReferenceDirection(&direction);
    EXPECT_NEAR(direction.y, 1.0, 1e-6);

    sys::Point2d start(-1, -1);
    beam.MainDirection(&start, &direction);
    EXPECT_EQ(start.x, 0);
    EXPECT_EQ(start.y, 0);
    EXPECT_NEAR(direction.y, 1.0, 1e-12);
    EXPECT_NEAR(direction.x, 0.0, 1e-12);
}

// The main direction groups segments within about 4.4 degrees of each other, either way
// round (|cos| >= 0.997); the folded reference direction sums only segments running the same
// way within about 0.44 degrees (cos > 0.99997).
TEST(BeamDirections, MainDirectionGroupsNearDirectionsTheReferenceOnlyEqualOnes)
{
    const double two = 2.0 * std::numbers::pi / 180.0;
    // 3000 along +x, 2000 along +y, 2000 at 92 degrees.
    const sys::Point2d bend(3000.0 - 2000.0 * std::sin(two), 2000.0 + 2000.0 * std::cos(two));
    struct Case {
        std::vector<std::vector<sys::Point2d>> spans;
        sys::Point2d main;
        sys::Point2d reference;
    };
    const Case cases[] = {
        // Main: y group 2000 + 2000 = 4000 > x 3000 (cos 2 degrees = 0.99939 >= 0.997).
        // Reference: x 3000 > 2000, 2000 (0.99939 is no match at 0.99997).
        {{{{0, 0}, {3000, 0}}, {{3000, 0}, {3000, 2000}, bend}}, {0, 1}, {1, 0}},
        // A 1500 run back along -x joins the x group for the main direction (|cos| = 1):
        // x 3000 + 1500 = 4500 > y 4000, given by the first x segment met. The reference
        // keeps -x apart (1500), so x 3000 still wins there.
        {{{{0, 0}, {3000, 0}}, {{3000, 0}, {3000, 2000}, bend}, {bend, {bend.x - 1500.0, bend.y}}}, {1, 0}, {1, 0}},
        // 2000 along +y and 2000 back along -y: the main direction adds them (4000 > x 3100);
        // the reference sees three runs and takes the 3100 along x.
        {{{{0, 0}, {3000, 0}}, {{3000, 0}, {3000, 2000}}, {{3000, 2000}, {3100, 2000}, {3100, 0}}}, {0, 1}, {1, 0}},
    };
    for (const Case& c : cases) {
        ZrdFoucs beam;
        for (const std::vector<sys::Point2d>& points : c.spans) beam.AppendSpan(BeamSpanModel(points));
        beam.shapeMode = ZrdFoucs::kShapeFolded;
        sys::Point2d start(-1, -1);
        sys::Point2d main;
        beam.MainDirection(&start, &main);
        EXPECT_EQ(start.x, 0);
        EXPECT_EQ(start.y, 0);
        EXPECT_NEAR(main.x, c.main.x, 1e-12) << c.spans.size();
        EXPECT_NEAR(main.y, c.main.y, 1e-12) << c.spans.size();
        sys::Point2d reference;
        beam.ReferenceDirection(&reference);
        EXPECT_NEAR(reference.x, c.reference.x, 1e-12) << c.spans.size();
        EXPECT_NEAR(reference.y, c.reference.y, 1e-12) << c.spans.size();
    }
}

TEST(ArcThroughPoints, RunsFromTheFirstPointThroughTheThird)
{
    const double pi = std::numbers::pi;
    sys::Arc2d arc;
    ASSERT_TRUE(ArcThroughPoints({-1000, 0}, {1000, 0}, {0, -1000}, &arc));
    EXPECT_NEAR(arc.Center().x, 0, 1e-9);
    EXPECT_NEAR(arc.Radius(), 1000, 1e-9);
    EXPECT_NEAR(arc.StartPoint().x, -1000, 1e-9);
    sys::Point2d middle;
    ArcMiddlePoint(arc, &middle);
    EXPECT_NEAR(middle.y, -1000, 1e-9);

    // Over the top the counter-clockwise arc starts at the second point.
    ASSERT_TRUE(ArcThroughPoints({-1000, 0}, {1000, 0}, {0, 1000}, &arc));
    EXPECT_NEAR(arc.StartPoint().x, 1000, 1e-9);
    EXPECT_NEAR(arc.Sweep(), pi, 1e-9);
    ArcMiddlePoint(arc, &middle);
    EXPECT_NEAR(middle.y, 1000, 1e-9);

    const sys::Arc2d before = arc;
    EXPECT_FALSE(ArcThroughPoints({0, 0}, {2000, 0}, {1000, 0.001}, &arc));
    EXPECT_FALSE(ArcThroughPoints({0, 0}, {0, 0}, {0, 0}, &arc));
    EXPECT_EQ(arc.Radius(), before.Radius());
}

} // namespace
} // namespace korvath

// SegmentCrossing: straight and arc edges against a joint segment.
#include "tolvek/sys/geometry/segment_crossing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using sys::BulgeVertex2d;
using sys::DirectedSegment2d;
using sys::Point2d;

// Runs towards +x, so its left is y > 0 and a crossing of it lies at y = 0.
const DirectedSegment2d kAlongX = DirectedSegment2d::Through({0, 0}, {1000, 0});

struct StraightCase {
    // Becomes part of the test's name, so within a suite it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    Point2d from;
    Point2d to;
    // 1 when the edge starts on the segment's left, -1 when it starts on the right, 0 when no
    // crossing counts.
    int result;
    // Compared only when result is not 0; the y is not stored because kAlongX lies on y = 0.
    double crossingX;
};

class StraightCrossing : public testing::TestWithParam<StraightCase> {};

TEST_P(StraightCrossing, SideAndPoint)
{
    const StraightCase& c = GetParam();
    // No case crosses at (-7, -7), so any write to the point shows.
    const Point2d untouched{-7, -7};
    Point2d out = untouched;
    // A bulge of 0 is an included angle of 0, which makes the edge straight.
    EXPECT_EQ(sys::SegmentCrossing(kAlongX, BulgeVertex2d{c.from, 0.0}, c.to, &out), c.result);
    if (c.result != 0) {
        EXPECT_NEAR(out.x, c.crossingX, 1e-9);
        EXPECT_NEAR(out.y, 0.0, 1e-9);
    } else {
        EXPECT_EQ(out.x, untouched.x) << "no crossing leaves the point alone";
        EXPECT_EQ(out.y, untouched.y);
    }
}

// A straight crossing needs at least 50 to both ends of the segment, the limit included: x = 50
// and 950 count, 49.9 and 950.1 do not. An end on the line, or 1e-7 from it, gives 0. Oblique
// falls 400 in y over 200 in x and reaches y = 0 after three quarters of its way, at 400 + 150 =
// 550.
INSTANTIATE_TEST_SUITE_P(
    Cases, StraightCrossing,
    testing::Values(StraightCase{"FromTheLeft", {500, 100}, {500, -100}, 1, 500},
                    StraightCase{"FromTheRight", {500, -100}, {500, 100}, -1, 500},
                    StraightCase{"Oblique", {400, 300}, {600, -100}, 1, 550},
                    StraightCase{"FiftyFromTheStartCounts", {50, 100}, {50, -100}, 1, 50},
                    StraightCase{"CloserToTheStartDoesNot", {49.9, 100}, {49.9, -100}, 0, 0},
                    StraightCase{"FiftyFromTheEndCounts", {950, -10}, {950, 10}, -1, 950},
                    StraightCase{"CloserToTheEndDoesNot", {950.1, -10}, {950.1, 10}, 0, 0},
                    StraightCase{"BeyondTheEnd", {1500, 100}, {1500, -100}, 0, 0},
                    StraightCase{"BeforeTheStart", {-500, 100}, {-500, -100}, 0, 0},
                    StraightCase{"EndsOnTheLine", {500, 100}, {500, 0}, 0, 0},
                    StraightCase{"StartsOnTheLine", {500, 0}, {500, -100}, 0, 0},
                    StraightCase{"StartsWithinRoundingOfTheLine", {500, 1e-7}, {500, -100}, 0, 0},
                    StraightCase{"OneSide", {100, 100}, {900, 5}, 0, 0},
                    StraightCase{"AlongTheLine", {100, 0}, {900, 0}, 0, 0},
                    StraightCase{"NoLength", {500, 100}, {500, 100}, 0, 0}),
    [](const testing::TestParamInfo<StraightCase>& info) { return info.param.name; });

// Included angle 4 * atan(bulge): bulge 1 is a half circle, counter-clockwise.
struct ArcCase {
    const char* name;
    DirectedSegment2d segment;
    BulgeVertex2d from;
    Point2d to;
    // The sign follows the side the arc comes from at its start, not its direction at the reported
    // point. OnlyTheFarCrossingIsOnTheSegment rises through the axis at kFar yet expects 1,
    // because the arc began above it.
    int result;
    // Left empty where result is 0, since it is not compared then.
    Point2d crossing;
};

class ArcCrossing : public testing::TestWithParam<ArcCase> {};

TEST_P(ArcCrossing, SideAndPoint)
{
    const ArcCase& c = GetParam();
    Point2d out{-7, -7};
    EXPECT_EQ(sys::SegmentCrossing(c.segment, c.from, c.to, &out), c.result);
    if (c.result != 0) {
        EXPECT_NEAR(out.x, c.crossing.x, 1e-6);
        EXPECT_NEAR(out.y, c.crossing.y, 1e-6);
    } else {
        EXPECT_EQ(out.x, -7);
    }
}

// The half circle about (500, 100) of radius 200 from (300, 100) to (700, 100) dips below
// the x axis and meets it at 500 -/+ sqrt(30000).
const double kNear = 500 - std::sqrt(30000.0);
// About 673.2, with kNear about 326.8.
const double kFar = 500 + std::sqrt(30000.0);
// A circle of radius 200 about (500, 0), entered at (300, 0) and walked clockwise over the
// top through 225 degrees: it passes (700, 0) and ends below the axis.
const double kWide = -std::tan(225.0 / 4 * 3.141592653589793 / 180);

// Of two crossings on the segment, the one nearest its start is reported, so reversing the segment
// changes both point and sign. Arcs need no clearance: kNear counts though the segment ends at
// 330, some 3.2 further on. With the segment ending at 300, both crossings lie past it.
// TouchingIsNoCrossing has its centre at (500, 200) and radius 200, so it only meets the axis at
// (500, 0). A NaN bulge or a segment without length must give 0 and leave the point alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArcCrossing,
    testing::Values(
        ArcCase{"NearestTheSegmentStart", kAlongX, {{300, 100}, 1.0}, {700, 100}, 1, {kNear, 0}},
        ArcCase{"ReversedSegment", DirectedSegment2d::Through({1000, 0}, {0, 0}), {{300, 100}, 1.0}, {700, 100}, -1,
                {kFar, 0}},
        ArcCase{"NoClearanceForArcs", DirectedSegment2d::Through({0, 0}, {330, 0}), {{300, 100}, 1.0}, {700, 100},
                1, {kNear, 0}},
        ArcCase{"OnlyTheFarCrossingIsOnTheSegment", DirectedSegment2d::Through({400, 0}, {1000, 0}),
                {{300, 100}, 1.0}, {700, 100}, 1, {kFar, 0}},
        ArcCase{"CrossingsBeforeTheSegment", DirectedSegment2d::Through({0, 0}, {300, 0}), {{300, 100}, 1.0},
                {700, 100}, 0, {}},
        ArcCase{"ClockwiseStaysAbove", kAlongX, {{300, 100}, -1.0}, {700, 100}, 0, {}},
        ArcCase{"TouchingIsNoCrossing", kAlongX, {{300, 200}, 1.0}, {700, 200}, 0, {}},
        ArcCase{"EndsOnTheLineAreNoCrossings", kAlongX, {{300, 0}, 1.0}, {700, 0}, 0, {}},
        ArcCase{"StartOnTheLineTakesTheSideOfTheWayIn", kAlongX, {{300, 0}, kWide},
                {500 + 100 * std::sqrt(2.0), -100 * std::sqrt(2.0)}, 1, {700, 0}},
        ArcCase{"NoLength", kAlongX, {{300, 100}, 1.0}, {300, 100}, 0, {}},
        ArcCase{"BulgeNotANumber", kAlongX, {{300, 100}, std::numeric_limits<double>::quiet_NaN()}, {700, 100}, 0,
                {}},
        ArcCase{"SegmentWithoutLength", DirectedSegment2d::Through({500, 100}, {500, 100}), {{300, 100}, 1.0},
                {700, 100}, 0, {}}),
    [](const testing::TestParamInfo<ArcCase>& info) { return info.param.name; });

} // namespace

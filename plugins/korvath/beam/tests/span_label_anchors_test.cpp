/*
 * Checks the lines a beam span offers for placing labels and the joining of its extra stirrup
 * ranges. BuildAnchorLines fills labelAnchors with a start, a middle and an end line, and adds a
 * fourth beside the span when it is given a leader code instead of -1. The list acts as a cache:
 * once filled it stays as it is until ResetCaches runs, so a test that wants new anchors needs a
 * new span or a reset. MergeExtraStirrupRanges works in place on the span's own list.
 */
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"

namespace korvath {
namespace {

// Directions are unit vectors and get the tighter tolerance. Their sign counts, so a line through
// the right point that runs the other way fails.
void ExpectLine(const sys::Line2d& line, const sys::Point2d& origin, const sys::Point2d& direction)
{
    EXPECT_NEAR(line.origin.x, origin.x, 1e-6);
    EXPECT_NEAR(line.origin.y, origin.y, 1e-6);
    EXPECT_NEAR(line.direction.x, direction.x, 1e-9);
    EXPECT_NEAR(line.direction.y, direction.y, 1e-9);
}

TEST(SpanLabelAnchors, StraightSpanHasStartMiddleAndEndAnchors)
{
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    span.BuildAnchorLines(-1, 300, nullptr);
    ASSERT_EQ(span.labelAnchors.size(), 3u);
    // The outer anchors stand 50 in from the ends: 0 + 50 and 6000 - 50.
    ExpectLine(span.labelAnchors[0], {50, 0}, {1, 0});
    ExpectLine(span.labelAnchors[1], {3000, 0}, {1, 0});
    ExpectLine(span.labelAnchors[2], {5950, 0}, {1, 0});
}

TEST(SpanLabelAnchors, LeaderAnchorLiesBesideTheSpanOnTheChosenSide)
{
    struct Case {
        int code;
        std::uint32_t leader;
        sys::Point2d origin;
        sys::Point2d direction;
    };
    // The code carries place and side together: half of it, rounded down, is the percentage along
    // the span, and an odd code means the right-hand side with the direction reversed. So 101
    // gives 50 % of 6000 = 3000 on the right, and 40 gives 20 % = 1200 on the left. The distance
    // beside the span is the leader length plus half the width, 1500 + 150 = 1650.
    const Case cases[] = {
        {101, 1500, {3000, -1650}, {-1, 0}},
        {100, 1500, {3000, 1650}, {1, 0}},
        {40, 1000, {1200, 1150}, {1, 0}},
    };
    for (const Case& c : cases) {
        ZrdFoucs beam;
        beam.leaderLength = c.leader;
        BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
        span.BuildAnchorLines(c.code, 300, &beam);
        ASSERT_EQ(span.labelAnchors.size(), 4u);
        ExpectLine(span.labelAnchors[3], c.origin, c.direction);
    }
}

// A note dropped at or beyond the span's end is kept as 100 %: its leader stands at the end
// (6000), the default leader length plus half the width beside it, not at the origin.
TEST(SpanLabelAnchors, LeaderDroppedAtTheEndStandsAtTheEnd)
{
    const double beside = ZrdFoucs::kDefaultLeaderLength + 150.0;
    for (const int code : {200, 201}) {
        SCOPED_TRACE(code);
        BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
        // There is no beam to read a leader length from, which is why the default applies.
        span.BuildAnchorLines(code, 300, nullptr);
        ASSERT_EQ(span.labelAnchors.size(), 4u);
        if (code == 200)
            ExpectLine(span.labelAnchors[3], {6000, beside}, {1, 0});
        else
            ExpectLine(span.labelAnchors[3], {6000, -beside}, {-1, 0});
    }
}

TEST(SpanLabelAnchors, ExistingAnchorsAreKeptUntilTheCachesAreReset)
{
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    span.BuildAnchorLines(-1, 300, nullptr);
    span.BuildAnchorLines(100, 300, nullptr);
    EXPECT_EQ(span.labelAnchors.size(), 3u);
    span.ResetCaches();
    span.BuildAnchorLines(100, 300, nullptr);
    EXPECT_EQ(span.labelAnchors.size(), 4u);
}

TEST(SpanLabelAnchors, ArcAnchorsFollowItsTangent)
{
    // Counter-clockwise semicircle below the chord about (3000, 0).
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    span.centreLine[0].bulge = 1.0f;
    span.BuildAnchorLines(-1, 300, nullptr);
    ASSERT_EQ(span.labelAnchors.size(), 3u);
    // The 50 is measured along the tangent at the end, not along the arc, so x stays exactly 0.
    ExpectLine(span.labelAnchors[0], {0, -50}, {0, -1});
    ExpectLine(span.labelAnchors[1], {3000, -3000}, {1, 0});
    ExpectLine(span.labelAnchors[2], {6000, -50}, {0, 1});

    // The same arc travelled the other way round.
    BeamSpanModel back(sys::Point2d(6000, 0), sys::Point2d(0, 0));
    back.centreLine[0].bulge = -1.0f;
    back.BuildAnchorLines(-1, 300, nullptr);
    // The points are those of the first arc, but the directions follow the travel and are
    // therefore turned round.
    ExpectLine(back.labelAnchors[0], {6000, -50}, {0, -1});
    ExpectLine(back.labelAnchors[1], {3000, -3000}, {-1, 0});
    ExpectLine(back.labelAnchors[2], {0, -50}, {0, 1});
}

TEST(SpanLabelAnchors, EndAnchorComesFromTheLastSegment)
{
    BeamSpanModel span({sys::Point2d(0, 0), sys::Point2d(1000, 0), sys::Point2d(1000, 2000)});
    span.BuildAnchorLines(-1, 300, nullptr);
    // The middle anchor belongs to the first segment, at half of its 1000. Half of the whole 3000
    // path would be (1000, 500) instead.
    ExpectLine(span.labelAnchors[1], {500, 0}, {1, 0});
    ExpectLine(span.labelAnchors[2], {1000, 1950}, {0, 1});
}

using Ranges = std::vector<BeamSpanModel::ExtraStirrupRange>;

TEST(ExtraStirrupRanges, OverlappingAndCloseRangesMerge)
{
    struct Case {
        Ranges in;
        Ranges want;
    };
    // A range is a start and a length. Gaps up to and including 50 are closed: 0 to 1000 and a
    // start at 1050 join, a start at 1051 does not. The result is sorted by start, and a range
    // lying inside another must not shorten it.
    const Case cases[] = {
        {{{0, 1000}, {1040, 500}}, {{0, 1540}}},
        {{{0, 1000}, {1050, 500}}, {{0, 1550}}},
        {{{0, 1000}, {1051, 500}}, {{0, 1000}, {1051, 500}}},
        {{{0, 3000}, {1000, 200}}, {{0, 3000}}},
        {{{4000, 100}, {0, 1000}, {900, 3000}}, {{0, 3900}, {4000, 100}}},
        {{{5000, 100}, {0, 1000}, {900, 3000}}, {{0, 3900}, {5000, 100}}},
        {{{0, 1000}, {-120, 400}}, {{-120, 1120}}},
        {{{7, 1}}, {{7, 1}}},
    };
    for (const Case& c : cases) {
        BeamSpanModel span;
        span.extraStirrupRanges = c.in;
        span.MergeExtraStirrupRanges();
        EXPECT_EQ(span.extraStirrupRanges, c.want) << c.in.size() << " " << c.in.front().start;
    }
}

} // namespace
} // namespace korvath

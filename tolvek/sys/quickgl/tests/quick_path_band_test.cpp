// The band of a wide path by numbers: caps, mitre pairs, bevels that restart the strip, and
// repeated points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tolvek/sys/quickgl/quick_path_band.h"

namespace {

using sys::Point2d;

// Runs short point lists through BuildPathBand and checks the outline it emits against coordinates
// worked out by hand. Band() hands the builder a Recorder, which stores what arrives as strips of
// right/left pairs and checks on the way that Begin and End alternate and that pairs come between
// them. The tests then check how many strips and pairs came out before they look at coordinates
// with ExpectPair. Right and left are as seen when walking along the path with y pointing up.
struct Pair {
    Point2d right, left;
};

// The strips of a band, each a list of pairs.
struct Recorder final : sys::quick::PathBandSink {
    void Begin() override {
        // The expectations here do not stop the test, so a nested Begin is reported and its pairs
        // still go to a strip of their own.
        EXPECT_FALSE(open) << "a strip begun inside another";
        open = true;
        strips.emplace_back();
    }
    void Pair(const Point2d& right, const Point2d& left) override {
        EXPECT_TRUE(open) << "a pair outside a strip";
        strips.back().push_back({right, left});
    }
    void End() override {
        EXPECT_TRUE(open);
        open = false;
    }
    bool open = false;
    // The :: is needed because inside Recorder the plain name Pair means the method, not the
    // struct.
    std::vector<std::vector<::Pair>> strips;
};

// Returns the strips of one path. The check on open catches a builder that leaves its last strip
// without an End, which the strip and pair counts would not show.
Recorder Band(const std::vector<Point2d>& points, double halfWidth, bool closed) {
    Recorder r;
    sys::quick::BuildPathBand(points.data(), static_cast<unsigned>(points.size()), halfWidth, closed, r);
    EXPECT_FALSE(r.open) << "the last strip was not ended";
    return r;
}

void ExpectPair(const Pair& p, Point2d right, Point2d left, const char* where) {
    EXPECT_NEAR(p.right.x, right.x, 1e-9) << where;
    EXPECT_NEAR(p.right.y, right.y, 1e-9) << where;
    EXPECT_NEAR(p.left.x, left.x, 1e-9) << where;
    EXPECT_NEAR(p.left.y, left.y, 1e-9) << where;
}

TEST(PathBand, OpenSegmentHasButtCaps) {
    const Recorder r = Band({{0, 0}, {10, 0}}, 2, false);
    // Asserted, not expected, because the lines below index into the strips and would read past
    // the end on a short result.
    ASSERT_EQ(r.strips.size(), 1u);
    ASSERT_EQ(r.strips[0].size(), 2u);
    // The direction is (1, 0), so left is (0, 1) and the half width 2 gives y = -2 and 2. Butt
    // caps keep x at 0 and 10; a square cap would move them to -2 and 12.
    ExpectPair(r.strips[0][0], {0, -2}, {0, 2}, "start cap");
    ExpectPair(r.strips[0][1], {10, -2}, {10, 2}, "end cap");
}

// Two distinct points enclose nothing, so closing them must not add a way back. The lists cover a
// plain pair, a closing point equal to the first, and doubled points; all must give the same two
// caps as the open segment.
TEST(PathBand, ClosedPathOfTwoDistinctPointsIsCappedLikeAnOpenOne) {
    const Recorder open = Band({{0, 0}, {10, 0}}, 2, false);
    for (const auto& points :
         {std::vector<Point2d>{{0, 0}, {10, 0}}, std::vector<Point2d>{{0, 0}, {10, 0}, {0, 0}},
          std::vector<Point2d>{{0, 0}, {0, 0}, {10, 0}, {10, 0}}}) {
        const Recorder closed = Band(points, 2, true);
        ASSERT_EQ(closed.strips.size(), 1u);
        ASSERT_EQ(closed.strips[0].size(), 2u);
        ExpectPair(closed.strips[0][0], open.strips[0][0].right, open.strips[0][0].left, "start");
        ExpectPair(closed.strips[0][1], open.strips[0][1].right, open.strips[0][1].left, "end");
    }
}

TEST(PathBand, RightAngleGetsAMitre) {
    const Recorder r = Band({{0, 0}, {10, 0}, {10, 10}}, 1, false);
    ASSERT_EQ(r.strips.size(), 1u);
    ASSERT_EQ(r.strips[0].size(), 3u);
    // A left turn: the right side is the outer corner.
    ExpectPair(r.strips[0][1], {11, -1}, {9, 1}, "mitre");
    // The last direction is (0, 1), whose left is (-1, 0), so the right side lies at x = 11 and
    // the left at x = 9.
    ExpectPair(r.strips[0][2], {11, 10}, {9, 10}, "end cap");
}

TEST(PathBand, TurningBackGetsABevelAndANewStrip) {
    // d0·d1 = cos 170° < −0.94.
    const double t = 170.0 * M_PI / 180.0;
    const Recorder r = Band({{0, 0}, {100, 0}, {100 + 100 * std::cos(t), 100 * std::sin(t)}}, 5, false);
    ASSERT_EQ(r.strips.size(), 2u);
    // Each strip holds a cap and one side of the bevel: the start cap and the incoming pair, then
    // the outgoing pair and the end cap.
    ASSERT_EQ(r.strips[0].size(), 2u);
    ASSERT_EQ(r.strips[1].size(), 2u);
    ExpectPair(r.strips[0][1], {100, -5}, {100, 5}, "incoming pair");
    // The left normal of the outgoing direction, about (-0.17, -0.98). The path now runs
    // backwards, so its left side lies below the corner where the incoming left side lay above it.
    const Point2d n(-std::sin(t), std::cos(t));
    ExpectPair(r.strips[1][0], Point2d(100, 0) - n * 5, Point2d(100, 0) + n * 5, "outgoing pair");
}

TEST(PathBand, MitreReachingBehindThePreviousPairBecomesABevel) {
    // A 150-degree turn after a 10-unit segment: the inner mitre point would lie 37 units back.
    const double t = 150.0 * M_PI / 180.0;
    const Recorder r = Band({{0, 0}, {10, 0}, {10 + 100 * std::cos(t), 100 * std::sin(t)}}, 10, false);
    // cos 150° is about -0.87, above the -0.94 limit, so the angle alone would allow a mitre. The
    // length decides: the mitre reaches 10 · tan 75° = 37.3 units back, more than the 10-unit
    // segment but far less than the 1010-unit one below.
    EXPECT_EQ(r.strips.size(), 2u);
    // The same turn after a long segment stands as a mitre.
    const Recorder longer =
        Band({{-1000, 0}, {10, 0}, {10 + 100 * std::cos(t), 100 * std::sin(t)}}, 10, false);
    EXPECT_EQ(longer.strips.size(), 1u);
}

TEST(PathBand, ClosedSquareIsOneStripBackToItsFirstPair) {
    const Recorder r = Band({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1, true);
    ASSERT_EQ(r.strips.size(), 1u);
    // Four corners and the first pair again, which closes the strip without a second one.
    ASSERT_EQ(r.strips[0].size(), 5u);
    // The first corner is mitred with the closing side, which arrives along (0, -1), so there is
    // no cap at (0, 0).
    ExpectPair(r.strips[0][0], {-1, -1}, {1, 1}, "first corner");
    ExpectPair(r.strips[0][1], {11, -1}, {9, 1}, "second corner");
    ExpectPair(r.strips[0][2], {11, 11}, {9, 9}, "third corner");
    ExpectPair(r.strips[0][3], {-1, 11}, {1, 9}, "fourth corner");
    ExpectPair(r.strips[0][4], {-1, -1}, {1, 1}, "closing pair");
}

// A repeated point has no direction of its own, so it must be dropped before corners are computed.
// The list doubles points at the start, middle and end and also adds the first point again as a
// closing one.
TEST(PathBand, RepeatedPointsAndAClosingPointChangeNothing) {
    const Recorder plain = Band({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1, true);
    const Recorder repeated =
        Band({{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 10}, {0, 0}}, 1, true);
    ASSERT_EQ(repeated.strips.size(), plain.strips.size());
    ASSERT_EQ(repeated.strips[0].size(), plain.strips[0].size());
    for (std::size_t i = 0; i < plain.strips[0].size(); ++i)
        ExpectPair(repeated.strips[0][i], plain.strips[0][i].right, plain.strips[0][i].left, "pair");
}

// With no two distinct points there is no direction to offset along, so not even an empty strip
// may be begun, open or closed.
TEST(PathBand, AllPointsEqualHaveNoBand) {
    EXPECT_TRUE(Band({{3, 3}, {3, 3}, {3, 3}}, 1, false).strips.empty());
    EXPECT_TRUE(Band({{3, 3}, {3, 3}, {3, 3}}, 1, true).strips.empty());
    EXPECT_TRUE(Band({{3, 3}}, 1, false).strips.empty());
}

TEST(PathBand, OpenPathBackToItsStartKeepsItsLastSegment) {
    // An open outline whose last point is its first: the closing side has its band too, ending
    // in a cap at the start point along the last direction.
    const Recorder r = Band({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, 1, false);
    ASSERT_EQ(r.strips.size(), 1u);
    // Start cap, two mitres and end cap. Only a closed path drops a last point equal to its first;
    // dropping it here would lose the diagonal side and leave three pairs.
    ASSERT_EQ(r.strips[0].size(), 4u);
    // The last direction is (-s, -s), so its left normal is (s, -s) and the right side falls at
    // (-s, s).
    const double s = std::sqrt(0.5);
    ExpectPair(r.strips[0][3], {-s, s}, {s, -s}, "cap at the start point");
}

} // namespace

/*
 * Tests two ways a bar gets its joints: PlaceJointsOnBar cuts the bar's path where joint lines
 * cross it, and CopyJointsFromLikeBar takes the joints of a matching bar in a list. The placement
 * tests build a bar from vertices, pass in the lines and compare the crossing records left on the
 * bar. Lengths in those records are whole numbers, so sloped and curved paths are checked against
 * truncated values or within 1.
 */
#include <cmath>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beamcalc/bar_joint_positions.h"
#include "plugins/korvath/beamcalc/beam_bar.h"

namespace korvath {
namespace {

using Lines = std::vector<sys::DirectedSegment2d>;
using Record = std::tuple<int, int, int>;

sys::DirectedSegment2d Across(double x)
{
    return sys::DirectedSegment2d::Through({x, -500}, {x, 800});
}

BeamBar Bar(std::vector<sys::Point3d> vertices)
{
    BeamBar bar;
    bar.vertices = std::move(vertices);
    return bar;
}

// Flattens each crossing to (result, pieceLength, lineIndex), so one comparison checks the number,
// order and content of the records.
std::vector<Record> Records(const BeamBar& bar)
{
    std::vector<Record> out;
    for (const JointCrossing& c : bar.jointCrossings) {
        out.emplace_back(c.result, c.pieceLength, c.lineIndex);
    }
    return out;
}

TEST(PlaceJointsOnBar, BarCrossingNoLineGetsOneFullLengthRecord)
{
    BeamBar bar = Bar({{0, 0, 0}, {6000, 0, 0}});
    PlaceJointsOnBar(bar, {Across(7000)}, 1, 2, nullptr);
    // The last piece has no joint at its end, so its record carries result 0 and line index -1.
    // Without a crossing it is the only record and holds the full 6000.
    EXPECT_EQ(Records(bar), (std::vector<Record>{{0, 6000, -1}}));
}

TEST(PlaceJointsOnBar, PiecesRunFromJointToJointAndEachJointIsFiled)
{
    BeamBar bar = Bar({{0, 0, 0}, {6000, 0, 0}});
    std::vector<std::tuple<int, int, int>> filed;
    PlaceJointsOnBar(bar, {Across(1000), Across(2500)}, 7, 8,
                     [&](BeamBar& b, int a, int k, int line) {
                         // Comparing addresses shows that the callback receives the caller's bar
                         // itself and not a copy.
                         EXPECT_EQ(&b, &bar);
                         filed.emplace_back(a, k, line);
                     });
    // Each length is counted from the previous joint: 1000 - 0, 2500 - 1000 = 1500, then 6000 -
    // 2500 = 3500 to the end. The callback runs for the two joints but not for the closing piece.
    EXPECT_EQ(Records(bar), (std::vector<Record>{{1, 1000, 0}, {1, 1500, 1}, {0, 3500, -1}}));
    EXPECT_EQ(filed, (std::vector<std::tuple<int, int, int>>{{7, 8, 0}, {7, 8, 1}}));

    // Records already there are kept.
    PlaceJointsOnBar(bar, {Across(4000)}, 7, 8, nullptr);
    EXPECT_EQ(bar.jointCrossings.size(), 3u);
}

TEST(PlaceJointsOnBar, LineThroughAVertexIsFound)
{
    BeamBar bar = Bar({{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}});
    PlaceJointsOnBar(bar, {Across(3000)}, 0, 0, nullptr);
    // The vertex at 3000 belongs to both segments, yet the line must give one crossing, without a
    // second record of zero length.
    EXPECT_EQ(Records(bar), (std::vector<Record>{{1, 3000, 0}, {0, 3000, -1}}));

    BeamBar fromRight = Bar({{6000, 0, 0}, {3000, 0, 0}, {0, 0, 0}});
    PlaceJointsOnBar(fromRight, {Across(3000)}, 0, 0, nullptr);
    // The sign of the result follows the direction of travel: the same upward line gives 1 for a
    // bar running towards +x and -1 for one running towards -x.
    EXPECT_EQ(Records(fromRight), (std::vector<Record>{{-1, 3000, 0}, {0, 3000, -1}}));
}

TEST(PlaceJointsOnBar, EachLineIsUsedOncePerBar)
{
    // Out and back across the same line.
    BeamBar bar = Bar({{0, 0, 0}, {3000, 0, 0}, {3000, 300, 0}, {0, 300, 0}});
    PlaceJointsOnBar(bar, {Across(1500)}, 0, 0, nullptr);
    // The path is 3000 + 300 + 3000 = 6300 long. The return leg meets x = 1500 again, but the line
    // is already used, so the rest stays one piece of 6300 - 1500 = 4800.
    EXPECT_EQ(Records(bar), (std::vector<Record>{{1, 1500, 0}, {0, 4800, -1}}));
}

TEST(PlaceJointsOnBar, SlopingSegmentIsMeasuredAlongTheSlope)
{
    BeamBar bar = Bar({{0, 0, 0}, {3000, 0, 400}});
    PlaceJointsOnBar(bar, {Across(1500)}, 0, 0, nullptr);
    // Halfway along, the bar has risen 200, so the piece is hypot(1500, 200) = 1513.27, stored as
    // 1513.
    const int half = static_cast<int>(std::hypot(1500.0, 200.0));
    ASSERT_EQ(bar.jointCrossings.size(), 2u);
    EXPECT_EQ(bar.jointCrossings[0].pieceLength, half);
    EXPECT_NEAR(bar.jointCrossings[1].pieceLength, std::hypot(3000.0, 400.0) - half, 1.0);
}

TEST(PlaceJointsOnBar, ArcIsMeasuredAlongTheArc)
{
    // A counter-clockwise quarter circle about the origin from (1000, 0) to (0, 1000). The
    // chord is tested; the line through the centre at 45 degrees halves the arc.
    BeamBar bar = Bar({{1000, 0, 0}, {0, 1000, 0}});
    bar.bulges = {0.41421356237309503, 0};
    PlaceJointsOnBar(bar, {sys::DirectedSegment2d::Through({-100, -100}, {1000, 1000})}, 0, 0, nullptr);
    ASSERT_EQ(bar.jointCrossings.size(), 2u);
    // Half the arc is about 785.4 while half the chord is about 707.1, so a tolerance of 1 still
    // tells the two apart.
    EXPECT_NEAR(bar.jointCrossings[0].pieceLength, 1000 * M_PI / 4, 1.0);
    EXPECT_NEAR(bar.jointCrossings[1].pieceLength, 1000 * M_PI / 4, 1.0);
}

class LikeBars : public ::testing::Test {
protected:
    std::vector<BeamBar> store;
    std::vector<BeamBar*> list;

    void Make(int count, double length)
    {
        store.reserve(8);
        for (int i = 0; i < count; ++i) {
            BeamBar b = Bar({{0, i * 50.0, 0}, {length, i * 50.0, 0}});
            b.kindSpec.spec.grade = 3;
            b.kindSpec.spec.diameter = 20;
            b.joints = {RebarJoint(1000 * (i + 1), RebarJoint::kLap, 800)};
            store.push_back(b);
        }
        // The pointers are taken only after the last push_back, because a growing vector could
        // move the bars and leave the list dangling.
        for (BeamBar& b : store) list.push_back(&b);
    }
};

TEST_F(LikeBars, OddCountCopiesTheSecondEvenTheFirst)
{
    Make(3, 6000);
    // A bar 4 longer than the stored 6000 still counts as alike.
    BeamBar bar = Bar({{0, 500, 0}, {6004, 500, 0}});
    bar.kindSpec.spec = store[0].kindSpec.spec;
    ASSERT_TRUE(CopyJointsFromLikeBar(list, bar, 3));
    ASSERT_EQ(bar.joints.size(), 1u);
    // The gap tells which bar was copied, since bar i was given 1000 * (i + 1): 2000 is the second
    // bar, 1000 the first.
    EXPECT_EQ(bar.joints[0].gap, 2000);

    ASSERT_TRUE(CopyJointsFromLikeBar(list, bar, 2));
    EXPECT_EQ(bar.joints[0].gap, 1000);
}

TEST_F(LikeBars, TooFewLikeBarsCopyNothing)
{
    Make(3, 6000);
    store[1].kindSpec.spec.diameter = 22;
    // With another diameter on one bar and 10 more length on this one, only store[0] still
    // matches, too few for a count of 3.
    store[2].vertices.back().x = 6010;
    BeamBar bar = Bar({{0, 500, 0}, {6000, 500, 0}});
    bar.kindSpec.spec = store[0].kindSpec.spec;
    EXPECT_FALSE(CopyJointsFromLikeBar(list, bar, 3));
    EXPECT_TRUE(bar.joints.empty());
    // A count of 0 copies nothing, even for a bar that is itself in the list.
    EXPECT_FALSE(CopyJointsFromLikeBar(list, *store.data(), 0));
    BeamBar point = Bar({{0, 0, 0}});
    EXPECT_FALSE(CopyJointsFromLikeBar(list, point, 3));
}

} // namespace
} // namespace korvath

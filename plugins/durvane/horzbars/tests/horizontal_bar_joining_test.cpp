// Two horizontal bars as one kind of bar (in the same place or anywhere, either way round),
// runs taken over, a bar continued by the next segment's, a joint edited in place, and the
// attributes copied into a new bar.
#include <memory>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/horizontal_bar_joining.h"
#include "plugins/durvane/horzbars/horizontal_bar_labels.h"
#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::WallHost;

// Builds a bar with one run at height y, on two levels (50 and 250). Passing x0 greater than x1
// gives the same bar laid from the other end. Straight(0, 0) has no length and only serves as a
// carrier of spec and levels for tests that then replace the path.
CQiang_SPGangJin Straight(double x0, double x1, double y = 0) {
    CQiang_SPGangJin bar(1, 200);
    bar.spec.Set(sys::GradeDiameter(3, 12), 200);
    bar.runs.emplace_back(QiangBarPath{QiangBarVertex(x0, y, 0), QiangBarVertex(x1, y, 0)},
                          std::vector<std::int32_t>{50, 250}, kRunSame);
    return bar;
}

TEST(HorizontalBarJoining, BendListsMatchTheSameMirroredOrReversed) {
    const std::vector<QiangBarBend> hook90{{90, 150}};
    const std::vector<QiangBarBend> hook135{{135, 150}, {90, 60}};
    // The arguments go own start, other's start, own end, other's end. The result is 1 for equal
    // lists, 2 when the angles are negated, 3 when own start matches the other's end, 4 when it
    // does so with angles negated, and -1 when nothing fits.
    EXPECT_EQ(MatchBendLists(hook90, hook90, {}, {}), 1);
    EXPECT_EQ(MatchBendLists(hook90, {{-90, 150}}, {}, {}), 2);
    // Reversed: the other's first end bend of +90 is +90 seen from here, +135 becomes +45 and
    // the bends beyond it change sign.
    EXPECT_EQ(MatchBendLists(hook90, {}, {}, hook90), 3);
    // Seen from the far end, 135 turns into 180 - 135 = 45 and the following 90 into -90, while
    // the lengths 150 and 60 stay with their bends. Negating both angles gives the list of the
    // next case, code 4.
    EXPECT_EQ(MatchBendLists({{45, 150}, {-90, 60}}, {}, {}, hook135), 3);
    EXPECT_EQ(MatchBendLists({{-45, 150}, {90, 60}}, {}, {}, hook135), 4);
    EXPECT_EQ(MatchBendLists(hook90, {}, {}, {}), -1);
}

TEST(HorizontalBarJoining, BarsInTheSamePlaceOrOfTheSameShapeJoin) {
    CQiang_SPGangJin a = Straight(0, 3000);
    // Shifted by 5 in both directions, the bar still counts as being in the same place; the one 20
    // away below does not. The code is written into the argument's run, so CanJoinWith changes the
    // bar it is handed and not the one it is called on.
    CQiang_SPGangJin near = Straight(5, 3005, 5);
    EXPECT_TRUE(a.CanJoinWith(near, true));
    EXPECT_EQ(near.runs[0].kind, 1);
    CQiang_SPGangJin far = Straight(0, 3000, 20);
    EXPECT_FALSE(a.CanJoinWith(far, true));
    EXPECT_TRUE(a.CanJoinWith(far, false)) << "anywhere, the same length";
    // With the place ignored, length still decides: 3010 against 3000 is refused.
    CQiang_SPGangJin longer = Straight(0, 3010);
    EXPECT_FALSE(a.CanJoinWith(longer, false));

    // The same bar laid the other way round: bends, joints and end symbols from the other end.
    a.startBends = {{90, 150}};
    // An end symbol changes sign when the bar is seen from its other end, so 4 at the start here
    // pairs with -4 at the end of the reversed bar.
    a.startJoint = 4;
    a.joints = {{0, 1000, 600, 3}};
    CQiang_SPGangJin back = Straight(3000, 0);
    back.endBends = {{90, 150}};
    back.endJoint = -4;
    // A joint's position is the nearer edge of its lap, measured from the start of its segment.
    // The lap covers 1000 to 1600, so from the other end it begins at 3000 - 1600 = 1400.
    back.joints = {{0, 3000 - 600 - 1000, 600, 3}};
    EXPECT_TRUE(a.CanJoinWith(back, false));
    EXPECT_EQ(back.runs[0].kind, 1) << "nothing recorded away from the same place";
    // Joint positions get no such tolerance as the bar's place: 1401 instead of 1400 is enough to
    // refuse.
    back.joints[0].position += 1;
    EXPECT_FALSE(a.CanJoinWith(back, false));

    // Mirrored in the same place: the code is recorded while the run still has code 1.
    CQiang_SPGangJin mirrored = Straight(0, 3000);
    mirrored.startBends = {{-90, 150}};
    // Mirroring negates only the bends; the end symbol and the joints have to be equal as they
    // stand.
    mirrored.startJoint = 4;
    mirrored.joints = a.joints;
    EXPECT_TRUE(a.CanJoinWith(mirrored, true));
    EXPECT_EQ(mirrored.runs[0].kind, 2);
    // A code other than 1 is kept: the match would give 2 again, yet the run stays at 3.
    mirrored.runs[0].kind = 3;
    EXPECT_TRUE(a.CanJoinWith(mirrored, true));
    EXPECT_EQ(mirrored.runs[0].kind, 3);

    // The geometry is identical here, so the differing dowel flag alone prevents the join.
    CQiang_SPGangJin dowel = Straight(0, 3000);
    dowel.isDowel = true;
    EXPECT_FALSE(Straight(0, 3000).CanJoinWith(dowel, false));
}

TEST(HorizontalBarJoining, MergingNeedsExactEndSymbolsAndParallelFirstEdges) {
    CQiang_SPGangJin a = Straight(0, 3000);
    a.startJoint = 4;
    // The bar lies 200 away, which does not stop a merge: once the symbols agree the result is 1.
    CQiang_SPGangJin b = Straight(0, 3000, 200);
    b.startJoint = -4;
    EXPECT_EQ(a.CanMergeWith(b), 0);
    b.startJoint = 4;
    EXPECT_EQ(a.CanMergeWith(b), 1);
    a.runs.push_back(a.runs[0]);
    EXPECT_EQ(a.CanMergeWith(b), 0) << "only a bar of one run";
}

TEST(HorizontalBarJoining, RunsTakenOverAddLevelsOnTheSamePathOrNewRuns) {
    CQiang_SPGangJin a = Straight(0, 3000);
    // A start 2 away is still the same path, so the two levels are added to the existing run,
    // giving four with 50 and 250 both repeated. At 4 away, as below, the path counts as different
    // and new runs are made.
    CQiang_SPGangJin two = Straight(2, 3000);
    a.AppendRunsOf(two);
    ASSERT_EQ(a.runs.size(), 1u);
    EXPECT_EQ(a.runs[0].levels.size(), 4u);
    CQiang_SPGangJin four = Straight(4, 3000);
    four.runs[0].kind = 3;
    four.runs.push_back(four.runs[0]);
    // A run's code is relative to the first run of its bar. Once that first run is itself 3
    // relative to the receiving bar, its second run must be composed with it: reversed and then
    // mirrored is 4.
    four.runs[1].kind = 2;
    a.AppendRunsOf(four);
    ASSERT_EQ(a.runs.size(), 3u);
    EXPECT_EQ(a.runs[1].kind, 3);
    EXPECT_EQ(a.runs[2].kind, 4) << "3 composed with 2";
    EXPECT_EQ(ComposeRunKind(4, 1), 4);
    // Two mirrorings cancel, which leaves only the reversal; a code outside the range, as in the
    // next case, falls back to 1.
    EXPECT_EQ(ComposeRunKind(2, 4), 3);
    EXPECT_EQ(ComposeRunKind(9, 1), 1);
}

TEST(HorizontalBarJoining, ABarContinuedByTheNextSegmentsGetsAJointAtTheJunction) {
    WallHost host;
    auto member = std::make_unique<CQiangGouJian>();
    const std::uint64_t id = host.database.Put(std::move(member), WallHost::kFloor);
    // The database took the object over, so the member pointer is empty by now and the wall is
    // reached by its id. The reference is good only while the host lives.
    const auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    CQiang_SPGangJin a = Straight(0, 4000);
    CQiang_SPGangJin b = Straight(4000, 7000);
    b.runs[0].path.emplace_back(7000, 2000, 0);
    b.endBends = {{90, 150}};
    b.joints = {{0, 1000, 0, 2}, {1, 500, 0, 2}};
    a.ExtendWith(b, wall);
    const sys::GradeDiameter gd = a.spec.Spec();
    const int kind = QueryJointType(gd, true);
    // The expected lap comes from the same queries as the bar's own, so the test holds whatever
    // the joint rules say. Only joint type 3 has an overlap; for the others the lap is 0.
    const int lap = kind == 3 ? EvalLapFormula(gd.grade, gd.DiameterInt(), wall.ConcreteGrade(), wall.BlockId()) : 0;
    // The vertex at 4000 disappears because both edges lie on one line, which leaves the start,
    // the corner and the end.
    ASSERT_EQ(a.runs[0].path.size(), 3u);
    EXPECT_DOUBLE_EQ(a.runs[0].path[1].point.x, 7000.0);
    EXPECT_DOUBLE_EQ(a.runs[0].path[2].point.y, 2000.0);
    EXPECT_EQ(a.endBends, b.endBends);
    ASSERT_EQ(a.joints.size(), 3u);
    // The new lap ends at the junction and its type is stored negative.
    EXPECT_EQ(a.joints[0], (QiangBarJoint{0, 4000 - lap, lap, -kind}));
    // The second bar's first edge now belongs to segment 0, so its joint moves along by 4000 less
    // the lap. With a lap of 600, 1000 would become 4400. The joint on the edge after the corner
    // keeps both its segment and its position.
    EXPECT_EQ(a.joints[1], (QiangBarJoint{0, 1000 + 4000 - lap, 0, 2}));
    EXPECT_EQ(a.joints[2], (QiangBarJoint{1, 500, 0, 2}));
}

TEST(HorizontalBarJoining, AnEditedLapKeepsTheFarEndOfItsOverlap) {
    CQiang_SPGangJin a = Straight(0, 9000);
    a.joints = {{0, 0, 1000, 3}, {0, 4000, 1000, 3}};
    // The arguments are joint type, lap and joint index. The overlap's far end stays at 1000, so a
    // lap of 1200 has to begin at 1000 - 1200 = -200.
    a.SetJoint(3, 1200, 0);
    EXPECT_DOUBLE_EQ(a.runs[0].path[0].point.x, -200.0) << "a joint at the start extends the bar backwards";
    EXPECT_EQ(a.joints[0].lapLength, 1200);
    a.SetJoint(2, 0, 1);
    // Without a lap the joint sits at the old far end, 4000 + 1000 = 5000.
    EXPECT_EQ(a.joints[1], (QiangBarJoint{0, 5000, 0, 2}));
    // An index past the last joint is ignored.
    a.SetJoint(2, 0, 7);
    EXPECT_EQ(a.joints.size(), 2u);
}

TEST(HorizontalBarJoining, AttributesAreCopiedWithoutTheRuns) {
    CQiang_SPGangJin a = Straight(0, 3000);
    a.startBends = {{90, 150}};
    a.endJoint = 20;
    a.isDowel = true;
    // Given null, the call creates the bar and the caller owns it. Given an object of another
    // type, as at the end of this test, it throws a const char*.
    std::unique_ptr<sys::HandledObject> copy(a.CopyAttributesTo(nullptr));
    const auto& b = *static_cast<CQiang_SPGangJin*>(copy.get());
    EXPECT_TRUE(b.runs.empty());
    EXPECT_EQ(b.startBends, a.startBends);
    EXPECT_EQ(b.endJoint, 20);
    EXPECT_TRUE(b.isDowel);
    EXPECT_EQ(b.OwnerId(), 1u);
    CQiang_LaGou tie;
    EXPECT_THROW(a.CopyAttributesTo(&tie), const char*);
}

TEST(HorizontalBarJoining, ABarRunOnIntoTheNextSegmentTakesOverTheBarStartingThere) {
    WallHost host;
    auto member = std::make_unique<CQiangGouJian>();
    member->thickness = 200;
    member->rowCount = 2;
    member->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
    member->path.emplace_back(sys::PolyVertex(sys::Point2d(3000, 0)), 0, 0);
    member->path.emplace_back(sys::PolyVertex(sys::Point2d(3000, 3000)), 0, 0);
    // Called once thickness, row count and vertices are all set, before the wall is handed to the
    // join.
    member->RebuildSegments(false, false);
    const std::uint64_t id = host.database.Put(std::move(member), WallHost::kFloor);
    const auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));

    // The outside row ran on round the corner a little way into the second segment.
    auto ranOn = std::make_unique<CQiang_SPGangJin>(Straight(50, 3085, -85));
    ranOn->runs[0].path.emplace_back(3085, 300, 0);
    auto next = std::make_unique<CQiang_SPGangJin>(Straight(0, 0));
    next->runs[0].path = {QiangBarVertex(3085, 300, 0), QiangBarVertex(3085, 2950, 0)};
    next->endBends = {{90, 150}};
    // The copy has to be made before next is moved into its list. It differs only in its levels,
    // so they alone keep it from being taken over.
    auto otherLevels = std::make_unique<CQiang_SPGangJin>(*next);
    otherLevels->runs[0].levels = {150, 350};
    // One list for each wall segment, in order. The join edits them in place: a bar taken over
    // leaves its own list and lengthens the one in the earlier list.
    std::vector<RowBarList> lists(2);
    lists[0].push_back(std::move(ranOn));
    lists[1].push_back(std::move(next));
    lists[1].push_back(std::move(otherLevels));
    JoinBarsAcrossSegments(wall, lists);
    ASSERT_EQ(lists[0].size(), 1u);
    ASSERT_EQ(lists[1].size(), 1u) << "the bar on other levels stays";
    EXPECT_EQ(lists[1][0]->runs[0].levels.front(), 150);
    const CQiang_SPGangJin& joined = *lists[0][0];
    ASSERT_EQ(joined.runs[0].path.size(), 3u);
    EXPECT_DOUBLE_EQ(joined.runs[0].path[2].point.y, 2950.0);
    EXPECT_EQ(joined.endBends, (std::vector<QiangBarBend>{{90, 150}}));
    ASSERT_EQ(joined.joints.size(), 1u);
    // The junction at (3085, 300) lies on the leg after the corner, hence segment 1.
    EXPECT_EQ(joined.joints[0].segment, 1);
}

TEST(HorizontalBarJoining, ABarRunOnRoundTwoCornersTakesOverTheWholeChain) {
    WallHost host;
    auto member = std::make_unique<CQiangGouJian>();
    member->thickness = 200;
    member->rowCount = 2;
    member->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
    member->path.emplace_back(sys::PolyVertex(sys::Point2d(3000, 0)), 0, 0);
    member->path.emplace_back(sys::PolyVertex(sys::Point2d(3000, 3000)), 0, 0);
    member->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 3000)), 0, 0);
    member->RebuildSegments(false, false);
    const std::uint64_t id = host.database.Put(std::move(member), WallHost::kFloor);
    const auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));

    // The outside row of a U: the first segment's bar ran on into the second, the second's ran
    // on into the third, and the third's starts where that one ends and hooks at the far end.
    auto first = std::make_unique<CQiang_SPGangJin>(Straight(50, 3085, -85));
    first->runs[0].path.emplace_back(3085, 300, 0);
    auto second = std::make_unique<CQiang_SPGangJin>(Straight(0, 0));
    // This bar begins exactly where the first ends and itself runs round the second corner to x =
    // 2700.
    second->runs[0].path = {QiangBarVertex(3085, 300, 0), QiangBarVertex(3085, 3085, 0),
                            QiangBarVertex(2700, 3085, 0)};
    auto third = std::make_unique<CQiang_SPGangJin>(Straight(0, 0));
    third->runs[0].path = {QiangBarVertex(2700, 3085, 0), QiangBarVertex(50, 3085, 0)};
    third->endBends = {{90, 150}};
    std::vector<RowBarList> lists(3);
    lists[0].push_back(std::move(first));
    lists[1].push_back(std::move(second));
    lists[2].push_back(std::move(third));
    JoinBarsAcrossSegments(wall, lists);

    // One bar round both corners: once the second bar is taken over, the bar ends in the third
    // segment, where the third bar starts.
    ASSERT_EQ(lists[0].size(), 1u);
    EXPECT_TRUE(lists[1].empty());
    // Stopping after one takeover would leave the path ending at (2700, 3085) and this bar still
    // in its list.
    EXPECT_TRUE(lists[2].empty()) << "the third bar of the chain is taken over too";
    const QiangBarPath& path = lists[0][0]->runs[0].path;
    // Start, two corners and end: neither junction remains as a vertex.
    ASSERT_EQ(path.size(), 4u);
    // Its run by hand: 3085 - 50 = 3035 along the first leg, 3085 - (-85) = 3170 up the second,
    // 3085 - 50 = 3035 back along the third: 9240 mm, two levels of it.
    double length = 0;
    for (std::size_t k = 0; k + 1 < path.size(); ++k) length += path[k + 1].point.Subtract(path[k].point).Length();
    EXPECT_DOUBLE_EQ(length, 9240.0);
    // Continuing a bar lengthens its run without adding levels, unlike AppendRunsOf on a shared
    // path.
    EXPECT_EQ(lists[0][0]->runs[0].levels, (std::vector<std::int32_t>{50, 250}));
    EXPECT_EQ(lists[0][0]->endBends, (std::vector<QiangBarBend>{{90, 150}}));
}

} // namespace
} // namespace durvane

// Raft rebar objects made of bar runs: one run, two runs of two diameters, longer alternating
// sets, and the U-bars.
#include <tuple>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/raft_bar_run.h"
#include "plugins/nostrel/calc/raft_bar_set.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/calc/tests/storing_database.h"
#include "tolvek/sys/partition/partition_task.h"

namespace nostrel {
namespace {

RaftBarRun BarRun(double y, int posIndex, sys::GradeDiameter bar, double length = 3000) {
    RaftBarRun run;
    run.start.point = {0, y, 0};
    run.end.point = {length, y, 0};
    run.straightLength = static_cast<int>(length);
    run.cutNormal = {0, 1, 0};
    run.posIndex = posIndex;
    run.layerCode = 2;
    run.gradeDiameter = bar;
    return run;
}

const sys::GradeDiameter kC16{3, 16}, kC20{3, 20};

TEST(RaftRebarFromRuns, OneRunGivesAnObjectFiftyWideAroundItsBar) {
    auto o = BuildRaftRebarFromRuns({BarRun(500, 0, kC16)}, 200, {0, 1, 0});
    EXPECT_EQ(o->RebarKind(), 2);
    EXPECT_NEAR(o->firstStart.y, 475, 1e-9);
    EXPECT_NEAR(o->lastStart.y, 525, 1e-9);
    EXPECT_TRUE(o->groups.empty());
    std::vector<ZrdAddRebar::BarLine> lines;
    o->BarLines(&lines, false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].start.y, 500, 1e-9);
    EXPECT_EQ(o->defaultGroup.owner, o.get());
}

TEST(RaftRebarFromRuns, TwoDiametersGiveTwoGroupsAtTheObjectsSides) {
    struct Case {
        double gap;
        double widened;
    };
    for (const Case c : {Case{200, 0}, Case{40, 2}}) {
        auto o = BuildRaftRebarFromRuns({BarRun(0, 0, kC16), BarRun(c.gap, 1, kC20)}, 200, {0, 1, 0});
        ASSERT_EQ(o->groups.size(), 2u);
        EXPECT_EQ(o->groups[0].acrossPos, 0);
        EXPECT_EQ(o->groups[1].acrossPos, 100);
        EXPECT_EQ(o->groups[0].flags, ZrdAddRebar::ChildRebar::kEvenBars);
        EXPECT_EQ(o->groups[1].flags, ZrdAddRebar::ChildRebar::kOddBars);
        EXPECT_NE(o->spec.secondDiameterByte, 0);
        EXPECT_NEAR(o->firstStart.y, -c.widened, 1e-9) << c.gap;
        EXPECT_NEAR(o->lastStart.y, c.gap + c.widened, 1e-9) << c.gap;
        for (const auto& g : o->groups)
            EXPECT_EQ(g.owner, o.get());
    }
}

TEST(RaftRebarFromRuns, AnAlternatingSetTakesItsLastBarByTheHalfCount) {
    // Five runs (h = 3, odd): the last run as it is; seven (h = 4): where the last run's line
    // meets the lines through the first and third runs' ends.
    for (const int n : {5, 7}) {
        std::vector<RaftBarRun> runs;
        // The ends step 10 mm a bar, except the last bar's, which is 3100 long.
        for (int i = 0; i < n; ++i)
            runs.push_back(
                BarRun(200.0 * i, i, i % 2 == 0 ? kC16 : kC20, i == n - 1 ? 3100 : 3000 + 10.0 * i));
        auto o = BuildRaftRebarFromRuns(runs, 200, {0, 1, 0});
        ASSERT_EQ(o->groups.size(), 2u);
        EXPECT_NEAR(o->lastStart.y, 200.0 * (n - 1), 1e-9);
        EXPECT_EQ(o->lastLength, n == 5 ? 3100u : 3060u) << n;
    }
}

// A set's start leg is the first bar's; the last bar's leg becomes its last length only when
// the two differ by more than 5 mm: 300 and 305 stay one leg of 300 for every bar, 300 and
// 306 grow from 300 to 306 over the set, 0 and 20 from 0 to 20. A last bar ending in a
// coupler has no leg length to give: the first bar's 300 holds for all.
TEST(RaftRebarFromRuns, TheLastBarsLegSetsTheGrowthOnlyBeyondFiveMillimetres) {
    const struct {
        int first, last; // the last bar's leg; -1: a sleeve end
        int lastLength;
    } cases[] = {{300, 305, 0}, {300, 306, 306}, {300, 295, 0}, {300, 294, 294}, {0, 20, 20}, {300, -1, 0}};
    for (const auto& c : cases) {
        std::vector<RaftBarRun> runs = {BarRun(0, 0, kC16), BarRun(200, 1, kC16), BarRun(400, 2, kC16)};
        for (RaftBarRun& run : runs) run.startBends.segments = {{1.5707964f, static_cast<std::uint16_t>(c.first), 0}};
        if (c.last < 0)
            runs.back().startBends.SetMechanical(4);
        else
            runs.back().startBends.segments[0].length = static_cast<std::uint16_t>(c.last);
        auto o = BuildRaftRebarFromRuns(runs, 200, {0, 1, 0});
        ASSERT_TRUE(o->groups.empty());
        ASSERT_EQ(o->defaultGroup.startLegs.segments.size(), 1u) << c.last;
        EXPECT_EQ(o->defaultGroup.startLegs.segments[0].length, c.first) << c.last;
        EXPECT_EQ(o->defaultGroup.startLegs.segments[0].lastLength, c.lastLength) << c.first << " " << c.last;
    }
}

TEST(RaftRebarFromRuns, UBarsTakeTheirLegsAtBothEnds) {
    RaftBarEnd legs;
    legs.segments.push_back({-1.5707964f, 240, 0});
    auto o = BuildUBarRebar(L"FB1", legs, kC16, 200, {0, 0, 0}, {0, 0, 900}, {3000, 0, 0});
    EXPECT_EQ(o->RebarKind(), 6);
    EXPECT_EQ(o->label, L"FB1");
    EXPECT_EQ(o->firstLength, 900u);
    EXPECT_NEAR(o->spreadDir.x, 1, 1e-12);
    EXPECT_TRUE(o->defaultGroup.startLegs.Equals(legs));
    EXPECT_TRUE(o->defaultGroup.endLegs.Equals(legs));
    EXPECT_EQ(o->defaultGroup.acrossPos, 50);
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

TEST(JointCountSplit, AGroupIsCutWhereItsBarsNeedAnotherNumberOfJoints) {
    RaftBarGroup group;
    for (int i = 0; i < 4; ++i) {
        RaftBarRun run = BarRun(200.0 * i, i, kC16, i < 2 ? 8000 : 12000);
        run.stockLength = 9000;
        group.runs.push_back(run);
    }
    std::vector<RaftBarGroup> groups{group};
    EXPECT_EQ(RaftBarGroup::SplitByJointCount(0, false, groups), 1);
    ASSERT_EQ(groups.size(), 2u);
    // The new group goes in front; the first keeps its runs before the cut.
    ASSERT_EQ(groups[0].runs.size(), 2u);
    EXPECT_EQ(groups[0].runs[0].straightLength, 12000);
    EXPECT_EQ(groups[0].runs[0].jointCount, 1);
    ASSERT_EQ(groups[1].runs.size(), 2u);
    EXPECT_EQ(groups[1].runs[0].straightLength, 8000);
    EXPECT_EQ(groups[1].runs[0].jointCount, 0);

    std::vector<RaftBarGroup> even{group};
    for (RaftBarRun& run : even[0].runs)
        run.straightLength = 8000;
    EXPECT_EQ(RaftBarGroup::SplitByJointCount(0, false, even), 0);
    EXPECT_EQ(even[0].runs.size(), 4u);
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

// U bars go into one group only while their legs agree: the first start and end bends within
// 1 mm of each other.
// U bars 200 apart along a raft side at x 4900 and 5100 are one counted group, unless a
// partition boundary (x 5000) lies between them: then each partition has its own object.
TEST(CountedUBars, BarsOfTwoPartitionsAreTwoObjects) {
    testing::CalcHost host;
    std::unique_ptr<ZrdRaft> raft = testing::MakeRaft(testing::Rectangle(0, 0, 10000, 8000), 1000);
    sys::SolidFace side;
    side.tag = reinterpret_cast<std::intptr_t>(raft.get());
    side.plane = sys::Plane3d(sys::Point3d(0, -1, 0), sys::Point3d(0, 0, 0));
    sys::PartitionTask partitions;
    partitions.AddPath(testing::Rectangle(0, 0, 5000, 8000), L"一区");
    partitions.AddPath(testing::Rectangle(5000, 0, 10000, 8000), L"二区");
    for (const auto& [task, objects] : {std::pair<sys::PartitionTask*, std::size_t>{nullptr, 1}, {&partitions, 2}}) {
        RaftBarSet set(nullptr, task);
        for (const double x : {4900.0, 5100.0}) {
            RaftBarRun run;
            run.start = BarHit(sys::Point3d(x, 0, 2040), &side);
            run.end = BarHit(sys::Point3d(x, 0, 2960), &side);
            run.layerCode = 11;
            run.gradeDiameter = sys::GradeDiameter(3, 12);
            set.runs.push_back(run);
        }
        RaftRebarList out;
        set.EmitCountedGroups(200, out);
        EXPECT_EQ(out.size(), objects) << (task != nullptr);
    }
}

TEST(RaftBarRunShape, UBarsOfOneGroupHaveLegsWithinAMillimetre) {
    RaftBarRun a;
    a.startBends.segments.push_back({-1.5707964f, 400, 0});
    a.endBends.segments.push_back({-1.5707964f, 600, 0});
    for (const auto& [start, end, same] : {std::tuple{400, 601, true}, std::tuple{401, 600, true},
                                           std::tuple{400, 602, false}, std::tuple{398, 600, false}}) {
        RaftBarRun b = a;
        b.startBends.segments.front().length = static_cast<std::uint16_t>(start);
        b.endBends.segments.front().length = static_cast<std::uint16_t>(end);
        EXPECT_EQ(a.SameShape(b), same) << start << " " << end;
    }
    RaftBarRun other = a;
    other.partitionIndex = 1;
    EXPECT_FALSE(a.SameShape(other)) << "another partition";
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

// The project of a graded raft: stock bars of 9000 and lap joints of 1.2 la (22G101: the lap
// of a non-seismic member with a quarter of its bars joined at one section), la = 35d: the
// floor is not seismic, so the anchorage the lap expression sees is la.
class GradedSplice : public ::testing::Test {
protected:
    testing::StoringHost host;
    sys::Variant lap = sys::Variant::FromString(L"1.2*la");

    void SetUp() override {
        host.document.stockLength = 9000;
        host.document.laeFactor = 35; // the floor's seismic grade asks for no more than la
        host.document.jointType = 0; // lap joints
        host.app.data["rebarjtdjlen"] = &lap;
        ReadKorvathVariables(&host.app);
    }
    void TearDown() override { ForgetKorvathVariables(); }
};

std::vector<int> Positions(const RaftBarRun& run) {
    std::vector<int> out;
    for (const RaftJoint& joint : run.pieces)
        out.push_back(joint.position);
    return out;
}

// Four straight C16 bars at consecutive positions, 20700, 21000, 21300 and 21600 long.
// Lap t = 1.2 × 35 × 16 = 672; a stock bar carries 9000 − 672 = 8328 of bar beyond a lap;
// the stagger asked of neighbouring joints is 1.5t = 1008 (above 22G101's 1.3 ll).
// Every bar needs (L − 672) / 8328 = 2 joints, so the group is not cut by its joint counts.
// The first bar's cut: the whole stock bar, 9000 (its rest 20700 − 9000 − 8328 = 3372 is
// above 300). The second bar's: 9000 would meet the first bar's joint, so half the stock,
// 4500. Pieces from those cuts (the first 4500 − 672 = 3828 or 9000 − 672 = 8328 of bar,
// then 8328 a stock bar):
//   20700 from 9000: 8328, 8328, rest 4044            → 2 joints
//   21000 from 4500: 3828, 8328, rest 8844 − 672     → 2 joints
//   21300 from 9000: 8328, 8328, rest 4644 − 672     → 2 joints
//   21600 from 4500: 3828, 8328, 8328, rest 1116     → 3 joints
// The fourth bar would take the second bar's two joints, which leaves it a last piece of
// 21600 + 2 × 672 − 4500 − 9000 = 9444, longer than a stock bar: the group keeps its first
// three bars and the fourth is spliced as a group of its own, from a whole stock bar:
// joints at 8328 and, a stock bar less two laps further, 9000 − 2 × 672 = 7656; its last
// piece 21600 + 2 × 672 − 2 × 9000 = 4944.
TEST_F(GradedSplice, AGroupIsCutWhereTheStaggeredPieceCountsChange) {
    RaftBarSet set(nullptr, nullptr);
    for (int i = 0; i < 4; ++i)
        set.runs.push_back(BarRun(200.0 * i, i, kC16, 20700 + 300.0 * i));
    std::vector<RaftBarGroup> groups;
    set.GroupAndSplice(groups, false);
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups[0].runs.size(), 3u);
    EXPECT_EQ(groups[0].runs[0].jointTemplate.length, 672);
    EXPECT_EQ(Positions(groups[0].runs[0]), (std::vector<int>{8328, 7656}));
    EXPECT_EQ(Positions(groups[0].runs[1]), (std::vector<int>{3828, 7656}));
    EXPECT_TRUE(groups[0].runs[2].pieces.empty()) << "the third bar follows the first";
    ASSERT_EQ(groups[1].runs.size(), 1u);
    EXPECT_EQ(groups[1].runs[0].straightLength, 21600);
    EXPECT_EQ(Positions(groups[1].runs[0]), (std::vector<int>{8328, 7656}));
    EXPECT_TRUE(set.runs.empty());

    // Of equal pieces throughout the group stays whole: 20700, 21000, 21300, 21000.
    RaftBarSet even(nullptr, nullptr);
    for (int i = 0; i < 4; ++i)
        even.runs.push_back(BarRun(200.0 * i, i, kC16, i == 3 ? 21000 : 20700 + 300.0 * i));
    groups.clear();
    even.GroupAndSplice(groups, false);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].runs.size(), 4u);
}

// Three 20700 C16 bars bent up at their far raft edge, the legs 920, 970 and 1120 (the bottom
// steps 50, then 150): the third does not go on by the first two's step and is spliced as a
// bar of its own. From a whole stock bar with no start leg, its joints lie (lap 672 as above)
// at 9000 − 672 = 8328 and, a stock bar less two laps on, at 9000 − 2 × 672 = 7656; its last
// piece, 20700 + 2 × 672 − 2 × 9000 = 4044, ends in its own leg of 1120.
TEST_F(GradedSplice, ABarWhoseLegBreaksTheStepIsSplicedOnItsOwn) {
    RaftBarSet set(nullptr, nullptr);
    const int legs[] = {920, 970, 1120};
    for (int i = 0; i < 3; ++i) {
        RaftBarRun run = BarRun(200.0 * i, i, kC16, 20700);
        run.endBends.segments.push_back({1.5707964f, static_cast<std::uint16_t>(legs[i]), 0});
        set.runs.push_back(run);
    }
    std::vector<RaftBarGroup> groups;
    set.GroupAndSplice(groups, false);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].runs.size(), 2u);
    ASSERT_EQ(groups[1].runs.size(), 1u);
    const RaftBarRun& alone = groups[1].runs[0];
    EXPECT_EQ(BendTotal(alone.endBends), 1120);
    EXPECT_EQ(Positions(alone), (std::vector<int>{8328, 7656}));
}

} // namespace
} // namespace nostrel

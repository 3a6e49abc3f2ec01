// Raft edge bars turned into sets: joint settings, cuts at partition boundaries, sub-groups of
// equal or evenly varying bars, the 30/70 stagger of long bars and the sets' names.
#include "plugins/korvath/basemodel/raft_bar_group.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <vector>

#include "plugins/korvath/basemodel/raft_rebar_calculation.h"
#include "plugins/korvath/basemodel/zrd_raft_rebar.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace korvath {
namespace {

constexpr int kPit = RaftRebarCalculation::kPitBar;
constexpr int kSide = RaftRebarCalculation::kSideBar;
constexpr int kU = RaftRebarCalculation::kUBar;

// A project whose joint settings give a stock length and a joint kind for every bar, with a
// weld factor and a lap adjustment.
class JointDocument final : public testing::NullDocument {
public:
    int stock = 9000;
    int code = 1; // 0-based: sleeve
    std::uint8_t weldFactor = 10;
    std::uint8_t lapChange = 7;
    float bend = 0.0f;

    void Query(int query, void* out, ...) override {
        va_list args;
        va_start(args, out);
        if (query == 15) std::memcpy(out, &stock, sizeof stock);
        else if (query == 16) std::memcpy(out, &code, sizeof code);
        else if (query == 12) *static_cast<std::uint8_t*>(out) = weldFactor;
        else if (query == 13) *static_cast<std::uint8_t*>(out) = lapChange;
        else if (query == 14) std::memcpy(out, &bend, sizeof bend);
        va_end(args);
    }
};

class OnePartition final : public sys::PartitionObj {
public:
    std::int32_t Selected() const override { return 0; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 1; }
    std::int32_t IndexOfPoint(const sys::Point2d*) const override { return 1; }
};

RebarSpec C(int d) {
    RebarSpec s;
    s.grade = 3;
    s.diameter = static_cast<std::uint8_t>(d);
    return s;
}

RaftBarVertex V(double x, double y, double z = 0, int flags = 0) {
    RaftBarVertex v;
    v.point = sys::Point3d(x, y, z);
    v.flags = flags;
    return v;
}

// A straight bar along x at height y.
RaftBarPath Straight(int sequence, double y, double length, int type = kPit) {
    return RaftBarPath(sequence, C(16), type, 0, {V(0, y), V(length, y)});
}

std::vector<RaftBarGroup> Arranged(std::vector<RaftBarPath> bars) {
    RaftBarGroup group;
    group.bars = std::move(bars);
    std::vector<RaftBarGroup> out;
    ArrangeBars(group, &out, sys::Point3d(), false);
    return out;
}

// Each sub-group's bars by their places in the list laid, a bar's place being its y / 10.
std::vector<std::vector<int>> Places(const std::vector<RaftBarGroup>& runs) {
    std::vector<std::vector<int>> places;
    for (const RaftBarGroup& run : runs) {
        places.emplace_back();
        for (const RaftBarPath& bar : run.bars)
            places.back().push_back(static_cast<int>(bar.vertices[0].point.y / 10.0));
    }
    return places;
}

// Each family of edge bars lands in its own kind of set; the joint type ignores the mark bit.
TEST(RaftBarKind, EachFamilyHasItsSetKindAndAJointTypeIsTheLowSevenBits) {
    EXPECT_EQ(RaftBarKind(kU), 17);
    EXPECT_EQ(RaftBarKind(kSide), 16);
    EXPECT_EQ(RaftBarKind(kPit), 18);
    RebarJoint joint;
    joint.kind = 0x85;
    EXPECT_EQ(joint.Type(), 5);
    EXPECT_TRUE(joint.IsMarked());
}

TEST(RaftBarGroup, ConsecutiveEqualBarsShareASubGroupAndASequenceGapStartsANewOne) {
    testing::HostFixture host;
    const auto out = Arranged({Straight(0, 0, 3000), Straight(1, 200, 3000), Straight(3, 400, 3000)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].bars.size(), 2u);
    EXPECT_EQ(out[1].bars.size(), 1u);
    EXPECT_EQ(out[1].bars[0].sequence, 3);
}

TEST(RaftBarGroup, AnEvenlyGrowingSegmentMakesAVaryingSubGroupThatAnUnevenStepLeaves) {
    testing::HostFixture host;
    const auto out = Arranged({Straight(0, 0, 3000), Straight(1, 200, 3100), Straight(2, 400, 3200),
                               Straight(3, 600, 3305)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].bars.size(), 3u);
    EXPECT_TRUE(out[0].Varying());
    EXPECT_EQ(out[1].bars.size(), 1u);
    EXPECT_EQ(out[1].bars[0].straightLength, 3305);
    // Within 2 the step still counts as even.
    const auto close = Arranged({Straight(0, 0, 3000), Straight(1, 200, 3100), Straight(2, 400, 3202)});
    EXPECT_EQ(close.size(), 1u);
}

TEST(RaftBarGroup, AVaryingPairFollowedByAnEqualBarMakesANewPair) {
    testing::HostFixture host;
    const auto out = Arranged({Straight(0, 0, 3000), Straight(1, 200, 3100), Straight(2, 400, 3100)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].bars.size(), 1u);
    ASSERT_EQ(out[1].bars.size(), 2u);
    EXPECT_EQ(out[1].bars[0].sequence, 1);
    EXPECT_EQ(out[1].bars[1].sequence, 2);
}

TEST(RaftBarGroup, FourEqualLongBarsAreStaggeredThirtySeventyAndTwoUnequalOnesAreNot) {
    testing::HostFixture host;
    JointDocument document;
    host.app.document = &document;
    std::vector<ZrdRaftRebar> sets;
    RaftBarGroup group;
    for (int i = 0; i < 4; ++i) group.bars.push_back(Straight(i, 200.0 * i, 12000));
    CreateRaftRebars(group, 77, &sets, false);
    EXPECT_TRUE(group.bars.empty());
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].label, L"1#");
    EXPECT_EQ(sets[1].label, L"2#");
    EXPECT_EQ(sets[0].stagger >> 8, 30);
    EXPECT_EQ(sets[1].stagger >> 8, 70);
    ASSERT_EQ(sets[0].bars.size(), 2u);
    EXPECT_DOUBLE_EQ(sets[0].bars[1].start.y, 400) << "the first, third bar";
    EXPECT_DOUBLE_EQ(sets[1].bars[0].start.y, 200) << "the second, fourth bar";
    // From the start the first stock length; from the other end the remainder first.
    ASSERT_EQ(sets[0].joints.size(), 1u);
    EXPECT_EQ(sets[0].joints[0].gap, 9000);
    EXPECT_EQ(sets[0].joints[0].Type(), RebarJoint::kSleeve);
    ASSERT_EQ(sets[1].joints.size(), 1u);
    EXPECT_EQ(sets[1].joints[0].gap, 3000);
    EXPECT_EQ(sets[0].OwnerId(), 77u);
    EXPECT_EQ(sets[0].RaftKind(), ZrdRaftRebar::kPitMouthBars);

    sets.clear();
    group.bars = {Straight(0, 0, 12000), Straight(1, 200, 12011)};
    CreateRaftRebars(group, 77, &sets, false);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].stagger, 0x3232);
    EXPECT_EQ(sets[0].bars.size(), 2u);
    EXPECT_EQ(sets[0].joints.size(), 1u);
}

// Sub-groups apart (their sequence numbers far from each other) of bars within 2 of one another
// share the set of the first of them; a sub-group like two earlier heads, one on either side of a
// 4 mm step, joins the earlier one whichever side it lies on; a varying head takes nobody.
TEST(RaftBarGroup, ASubGroupJoinsTheFirstEarlierSetOfItsShape) {
    testing::HostFixture host;
    struct Case {
        const char* what;
        std::vector<std::vector<double>> bars; // each inner list a run of consecutive bars
        std::vector<std::vector<double>> sets; // the lengths of each set's bars
    };
    const Case cases[] = {
        {"the earlier head above the step", {{4001.6}, {3999.5}, {4000.5}}, {{4001.6, 4000.5}, {3999.5}}},
        {"the earlier head below the step", {{3999.5}, {4001.6}, {4000.5}}, {{3999.5, 4000.5}, {4001.6}}},
        {"more than 2 apart in one step", {{4003.9}, {4000.1}}, {{4003.9}, {4000.1}}},
        {"within 2 on both sides of the step", {{4000}, {4001.9}, {3998.1}}, {{4000, 4001.9, 3998.1}}},
        {"a varying head", {{3000, 3100, 3200}, {3200}, {3000}}, {{3000, 3100, 3200}, {3200}, {3000}}},
    };
    for (const Case& c : cases) {
        RaftBarGroup group;
        int sequence = 0;
        for (const std::vector<double>& run : c.bars) {
            for (const double length : run) {
                group.bars.push_back(Straight(sequence, 200.0 * sequence, length));
                ++sequence;
            }
            sequence += 10;
        }
        std::vector<ZrdRaftRebar> sets;
        CreateRaftRebars(group, 1, &sets, false);
        std::vector<std::vector<double>> made;
        for (const ZrdRaftRebar& set : sets) {
            made.emplace_back();
            for (const auto& bar : set.bars) made.back().push_back(bar.end.x);
        }
        EXPECT_EQ(made, c.sets) << c.what;
    }
}

// Runs alike in shape but of other bars (C16, C20, C16 again) make a set for each bar: the set
// takes its head's specification, and a C20 run in the C16 set would be weighed as C16. By
// 22G101's unit weights 0.00617·d² kg/m, a 4 m C20 bar is 9.87 kg, as C16 it would be 6.32 kg.
TEST(RaftBarGroup, ASubGroupOfOtherBarsStartsASetOfItsOwn) {
    testing::HostFixture host;
    RaftBarGroup group;
    const int diameters[] = {16, 20, 16};
    for (int k = 0; k < 3; ++k) {
        RaftBarPath bar = Straight(20 * k, 200.0 * k, 4000);
        bar.spec = C(diameters[k]);
        group.bars.push_back(bar);
    }
    std::vector<ZrdRaftRebar> sets;
    CreateRaftRebars(group, 1, &sets, false);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].spec, C(16));
    EXPECT_EQ(sets[0].bars.size(), 2u) << "the two C16 runs";
    EXPECT_EQ(sets[1].spec, C(20));
    EXPECT_EQ(sets[1].bars.size(), 1u);
}

// Which bars each set holds, and in what order, whatever way the sub-groups meet over the floor.
// Every bar lies at y = 200 × its place in the list as laid, so a set's bars are read back as
// those places; a run is bars of consecutive sequence numbers, runs apart by a gap of 10.
TEST(RaftBarGroup, EachSetHoldsItsSubGroupsBarsInTheOrderTheyWereLaid) {
    testing::HostFixture host;
    struct Bar {
        int sequence;
        double length;
        bool bentEnd = false; // a third vertex, 300 up from the end, flagged as a bent end
    };
    struct Case {
        const char* what;
        std::vector<Bar> bars;
        std::vector<std::vector<int>> sets;
    };
    const Case cases[] = {
        {"no bars", {}, {}},
        {"one bar", {{0, 4000}}, {{0}}},
        // A 4000 runs at places 0-2, 5-6 and 8 and 5000 runs at 3-4 and 7: the first set takes every
        // 4000 run in the order laid, the second every 5000 one.
        {"the runs of one set spread over the floor",
         {{0, 4000}, {1, 4000}, {2, 4000}, {20, 5000}, {21, 5000}, {40, 4000}, {41, 4000}, {60, 5000}, {80, 4000}},
         {{0, 1, 2, 5, 6, 8}, {3, 4, 7}}},
        // 4003 and 4000 fall in the same 4 mm step but are 3 apart, more than the 2 a set allows.
        {"two runs alike but for 3 mm of length",
         {{0, 4000}, {1, 4000}, {20, 4003}, {21, 4003}, {40, 4000}},
         {{0, 1, 4}, {2, 3}}},
        {"two runs alike but for a bent end",
         {{0, 4000, true}, {1, 4000, true}, {20, 4000}, {21, 4000}, {40, 4000, true}},
         {{0, 1, 4}, {2, 3}}},
        // Bars of two runs laid in turns (two edges' bars of one station after another): each bar
        // follows the earlier bar of its own length, so each run keeps its bars in the order laid.
        {"two runs gathered at once",
         {{0, 4000}, {0, 5000}, {1, 4000}, {1, 5000}, {2, 4000}, {2, 5000}},
         {{0, 2, 4}, {1, 3, 5}}},
    };
    for (const Case& c : cases) {
        RaftBarGroup group;
        for (std::size_t i = 0; i < c.bars.size(); ++i) {
            const Bar& b = c.bars[i];
            const double y = 200.0 * static_cast<double>(i);
            std::vector<RaftBarVertex> vertices{V(0, y), V(b.length, y), V(b.length, y, 300)};
            if (b.bentEnd) vertices.back().flags = RaftBarVertex::kBentEnd;
            group.bars.emplace_back(b.sequence, C(16), kPit, 0, std::move(vertices));
        }
        std::vector<ZrdRaftRebar> sets;
        CreateRaftRebars(group, 1, &sets, false);
        EXPECT_TRUE(group.bars.empty()) << c.what;
        std::vector<std::vector<int>> made;
        for (std::size_t k = 0; k < sets.size(); ++k) {
            EXPECT_EQ(sets[k].label, std::to_wstring(k + 1) + L"#") << c.what;
            made.emplace_back();
            for (const auto& bar : sets[k].bars) {
                made.back().push_back(static_cast<int>(bar.start.y / 200.0));
                EXPECT_DOUBLE_EQ(bar.end.x - bar.start.x, c.bars[static_cast<std::size_t>(made.back().back())].length)
                    << c.what << ": a bar keeps its straight part";
            }
        }
        EXPECT_EQ(made, c.sets) << c.what;
    }
}

// Pit-mouth bars as the calculation lays them: each pit edge numbers its bars from 0 up to its
// depth's count, so a deeper edge's upper bars follow the last bars of every shallower edge laid
// before it. Each bar joins the first earlier sub-group (in the order they were made) whose last
// bar it follows by one and whose length is within 2 of its own. Worked by hand, bar by bar, in
// the comments.
TEST(RaftBarGroup, PitEdgesOfDifferentDepthsJoinTheFirstEarlierRunTheyFollow) {
    testing::HostFixture host;
    struct Edge {
        double length;
        int bars; // numbered 0 to bars - 1
    };
    struct Case {
        const char* what;
        std::vector<Edge> edges;
        std::vector<std::vector<int>> runs; // the places of each sub-group's bars
    };
    const Case cases[] = {
        // 0,1 make run A; 2,3 run B; bar 4 (number 2) follows A's bar 1 and B's bar 3 and takes A,
        // the earlier; 5 (number 3) follows only A's 4.
        {"a deeper pit's upper bars continue a shallower pit's run",
         {{1000, 2}, {1000, 4}},
         {{0, 1, 4, 5}, {2, 3}}},
        {"the same pits of other edge lengths keep their own runs",
         {{1000, 2}, {1200, 4}},
         {{0, 1}, {2, 3, 4, 5}}},
        // A 0,1; B 2,3; 4 takes A (ends at 1, before B); C 5,6; 7 follows B (1) and C (1): B;
        // 8 follows A's 4 (2) and B's 7 (2): A.
        {"three depths, the deepest last",
         {{1000, 2}, {1000, 3}, {1000, 4}},
         {{0, 1, 4, 8}, {2, 3, 7}, {5, 6}}},
        {"the deepest pit first", {{1000, 4}, {1000, 2}}, {{0, 1, 2, 3}, {4, 5}}},
        // Rectangular pits, edges of 1000 and 1500 in turns, two bars each, then three: each
        // third bar continues the first earlier run of its edge's length, one per run.
        {"two pits of rectangular edges",
         {{1000, 2}, {1500, 2}, {1000, 2}, {1500, 2}, {1000, 3}, {1500, 3}, {1000, 3}, {1500, 3}},
         {{0, 1, 10}, {2, 3, 13}, {4, 5, 16}, {6, 7, 19}, {8, 9}, {11, 12}, {14, 15}, {17, 18}}},
        // A 0,1 (1000); B 2,3,4 (1003: 4 is 3 from A); C 5,6 (1000), 7 takes A (before C); so the
        // runs ending at number 2 were made in the order B, A. D 8,9 (1002); 10 takes C (2 from
        // 1000); 11 (number 3, 1002) follows A's 7, B's 4 and C's 10 and is within 2 of A and B: it
        // takes A, the earliest made, not B, the first to end at 2.
        {"the first run made is taken, not the first to end where the bar follows",
         {{1000, 2}, {1003, 3}, {1000, 3}, {1002, 4}},
         {{0, 1, 7, 11}, {2, 3, 4}, {5, 6, 10}, {8, 9}}},
    };
    for (const Case& c : cases) {
        std::vector<RaftBarPath> bars;
        for (const Edge& edge : c.edges)
            for (int n = 0; n < edge.bars; ++n)
                bars.push_back(Straight(n, 10.0 * static_cast<double>(bars.size()), edge.length));
        EXPECT_EQ(Places(Arranged(std::move(bars))), c.runs) << c.what;
    }
}

TEST(RaftBarGroup, JointSettingsComeFromTheProject) {
    testing::HostFixture host;
    JointDocument document;
    host.app.document = &document;
    struct Case {
        int code;
        int length;
        int type;
    };
    const int lap = FoundationOptionsOfModule().LapLength(C(20));
    for (const Case& c : {Case{4, 200, RebarJoint::kSingleWeld}, Case{5, 200, RebarJoint::kDoubleWeld},
                          Case{0, 7 + lap, RebarJoint::kLap}, Case{1, 0, RebarJoint::kSleeve},
                          Case{9, 7 + lap, RebarJoint::kLap}}) {
        document.code = c.code;
        RebarJoint joint;
        joint.kind = RebarJoint::kMark;
        int stock = 0;
        LookupJointSettings(C(20), &joint, &stock);
        EXPECT_EQ(joint.Type(), c.type) << c.code;
        EXPECT_EQ(joint.length, c.length) << c.code;
        EXPECT_TRUE(joint.IsMarked()) << "bit 7 stays";
        EXPECT_EQ(stock, 9000);
    }
}

TEST(RaftBarGroup, BarsCrossingAPartitionBoundaryProjectByTheirStaggeredLengths) {
    testing::HostFixture host;
    JointDocument document;
    document.stock = 0; // no stock lengths: only the partition cuts
    host.app.document = &document;
    const std::vector<sys::PartitionEdge> edges{{{10000, -1000}, {10000, 1000}, {0, 1}}};
    OnePartition partitions;
    RaftBarGroup group(&edges, &partitions);
    group.bars = {Straight(0, 0, 20000, kSide), Straight(1, 200, 20000, kSide)};
    std::vector<RaftBarGroup> out;
    ArrangeBars(group, &out, sys::Point3d(), false);
    ASSERT_EQ(out.size(), 2u) << "different joints keep the bars apart";
    const RaftBarPath& even = out[0].bars[0];
    const RaftBarPath& odd = out[1].bars[0];
    ASSERT_EQ(even.pieces.size(), 2u);
    EXPECT_EQ(even.partition, 1);
    ASSERT_EQ(even.joints.size(), 1u);
    EXPECT_EQ(even.joints[0].gap, 11000) << "baseshuai1 beyond the boundary";
    EXPECT_TRUE(even.joints[0].IsMarked());
    ASSERT_EQ(odd.joints.size(), 1u);
    EXPECT_EQ(odd.joints[0].gap, 12000) << "baseshuai2 beyond the boundary";

    // A short bar is not cut: its piece beyond the boundary is swallowed.
    group.bars = {Straight(0, 0, 15000, kSide)};
    out.clear();
    ArrangeBars(group, &out, sys::Point3d(), false);
    EXPECT_TRUE(out[0].bars[0].joints.empty());

    // U-shaped edge bars are never cut at partition boundaries.
    group.bars = {RaftBarPath(0, C(16), kU, 0, {V(0, 0, 300, 4), V(0, 0), V(20000, 0), V(20000, 0, 300, 4)})};
    out.clear();
    ArrangeBars(group, &out, sys::Point3d(), false);
    EXPECT_TRUE(out[0].bars[0].pieces.empty());
    EXPECT_TRUE(out[0].bars[0].joints.empty());
    EXPECT_EQ(out[0].bars[0].straightStart, 1);
    EXPECT_EQ(out[0].bars[0].straightLength, 20000);
}

// A bar cut at a partition boundary may follow a run's last bar by two as well as by one: it is
// offered the runs of both numbers, the earlier made first. Even numbers are cut 11000 from the
// start, odd ones 12000 (the test above). Bar 0 (number 1, 20000) starts run A. Bar 1 (number 2,
// 20002) is within 2 of A but cut elsewhere, so it starts run B. Bar 2 (number 3, 19999) follows
// A by two (cut alike, 1 apart) and B by one (B a single bar 3 apart: a varying pair): both
// would take it, and A, made first, does.
TEST(RaftBarGroup, ABarThatMayFollowByOneOrTwoTakesTheEarlierMadeOfBothRuns) {
    testing::HostFixture host;
    JointDocument document;
    document.stock = 0;
    host.app.document = &document;
    const std::vector<sys::PartitionEdge> edges{{{10000, -1000}, {10000, 1000}, {0, 1}}};
    OnePartition partitions;
    RaftBarGroup group(&edges, &partitions);
    group.bars = {Straight(1, 0, 20000, kSide), Straight(2, 10, 20002, kSide), Straight(3, 20, 19999, kSide)};
    std::vector<RaftBarGroup> out;
    ArrangeBars(group, &out, sys::Point3d(), false);
    EXPECT_EQ(Places(out), (std::vector<std::vector<int>>{{0, 2}, {1}}));
}

TEST(RaftBarGroup, EqualRunsOfTwoEdgesBecomeOneSetWithDirectionLegs) {
    testing::HostFixture host;
    const auto u = [](int sequence, std::int64_t edgeGroup, double y) {
        std::vector<RaftBarVertex> v{V(0, y, 200, 4), V(0, y), V(0, y, 500), V(0, y, 700, 4)};
        // The legs turn into the slab and are numbered with their edge.
        v[0].point = sys::Point3d(200, y, 0);
        v[3].point = sys::Point3d(200, y, 500);
        v[0].group = v[3].group = edgeGroup;
        return RaftBarPath(sequence, C(12), RaftRebarCalculation::kUBar, 0, v);
    };
    RaftBarGroup group;
    group.bars = {u(0, 1, 0), u(1, 1, 200), u(2, 1, 400), u(3, 2, 1000), u(4, 2, 1200)};
    std::vector<ZrdRaftRebar> sets;
    CreateRaftRebars(group, 5, &sets, false);
    ASSERT_EQ(sets.size(), 1u);
    const ZrdRaftRebar& set = sets[0];
    EXPECT_EQ(set.RaftKind(), ZrdRaftRebar::kUBars);
    EXPECT_EQ(set.bars.size(), 5u);
    ASSERT_EQ(set.startLegs.size(), 2u);
    EXPECT_EQ(set.startLegs[0].length, 200);
    EXPECT_EQ(set.startLegs[1].second, RaftLeg::kDirectionLeg);
    EXPECT_EQ(set.startLegs[1].length, 3) << "three bars come before the second run";
    ASSERT_EQ(set.endLegs.size(), 2u);
    EXPECT_EQ(set.endLegs[1].length, 3);
}

TEST(RaftBarGroup, ALongBarWithoutPartitionsCountsItsStockLengths) {
    testing::HostFixture host;
    JointDocument document;
    host.app.document = &document;
    document.code = 4; // single-side weld, 10 d = 160 for C16
    RaftBarPath bar = Straight(0, 0, 20000);
    LookupJointSettings(bar.spec, &bar.joint, &bar.stockLength);
    bar.Split(nullptr, nullptr, 1000, 2000);
    EXPECT_EQ(bar.pieceCount, (20000 - 160) / (9000 - 160));
    CutGroupJoints(bar, false);
    ASSERT_EQ(bar.joints.size(), 2u);
    EXPECT_EQ(bar.joints[0].gap, 9000 - 160);
    EXPECT_EQ(bar.joints[1].gap, 9000 - 160);
    // A stock length of no more than two joints cuts nothing and ends.
    document.stock = 300;
    RaftBarPath tight = Straight(0, 0, 20000);
    LookupJointSettings(tight.spec, &tight.joint, &tight.stockLength);
    tight.Split(nullptr, nullptr, 1000, 2000);
    EXPECT_EQ(tight.pieceCount, 0);
}

TEST(ZrdRaftRebar, EndShapeCodesAndTheLegsExtraLength) {
    testing::HostFixture host;
    JointDocument document;
    document.bend = 2.5f;
    host.app.document = &document;
    const sys::Point3d bar(1, 0, 0);
    RaftLegList down;
    AppendVector(down, {0, 0, -300});
    EXPECT_EQ(ZrdRaftRebar::EndShapeCode(down, bar, 0), 1);
    RaftLegList up;
    AppendVector(up, {0, 0, 300});
    EXPECT_EQ(ZrdRaftRebar::EndShapeCode(up, bar, 0), 2);
    RaftLegList oblique;
    AppendVector(oblique, {300, 0, 300});
    EXPECT_EQ(ZrdRaftRebar::EndShapeCode(oblique, bar, 0), 4);
    RaftLegList left;
    AppendVector(left, {0, 300, 0});
    EXPECT_EQ(ZrdRaftRebar::EndShapeCode(left, bar, 0), 2);
    EXPECT_EQ(ZrdRaftRebar::EndShapeCode(left, bar, 1), 1) << "an end leg is seen reversed";
    RaftLegList two;
    AppendVector(two, {0, 0, -300});
    AppendVector(two, {-200, 0, 0});
    EXPECT_EQ(ZrdRaftRebar::EndShapeCode(two, bar, 0), 7);
    RaftLegList code;
    SetEndCode(code, 9);
    EXPECT_EQ(ZrdRaftRebar::EndShapeCode(code, bar, 0), 6);
    int length = 0;
    ZrdRaftRebar::LegsLength(down, bar, 0, 16, &length);
    EXPECT_EQ(length, 300 + 40);
    ZrdRaftRebar::LegsLength(RaftLegList{}, bar, 0, 16, &length);
    EXPECT_EQ(length, 0);
}

} // namespace
} // namespace korvath

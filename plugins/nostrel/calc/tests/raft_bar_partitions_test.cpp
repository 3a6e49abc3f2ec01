// A bar's partition joints moved past the boundary by the beam module's lengths, the project's
// lap from "rebarjtdjlen", and the reverse-thread sleeves of "basejointfs".
#include <gtest/gtest.h>

#include "plugins/nostrel/calc/raft_bar_run.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "tolvek/sys/partition/partition_edge.h"

namespace nostrel {
namespace {

sys::PartitionEdge Boundary(double x) {
    return {{x, -1000}, {x, 1000}, {0, 1}};
}

RaftBarRun Bar(int posIndex) {
    RaftBarRun run;
    run.start.point = {0, 0, 0};
    run.end.point = {10000, 0, 0};
    run.posIndex = posIndex;
    run.layerCode = 2;
    run.stockLength = 9000;
    run.jointTemplate.SetType(1);
    run.jointTemplate.length = 500;
    return run;
}

class PartitionJoints : public ::testing::Test {
protected:
    testing::CalcHost host;
};

TEST_F(PartitionJoints, EvenAndOddPositionsMoveTheirJointsByTheirOwnLength) {
    const std::vector<sys::PartitionEdge> edges{Boundary(4000)};
    struct Case {
        int posIndex;
        int position;
    };
    for (const Case c : {Case{0, 4000 + 1000 - 500}, Case{1, 4000 + 2000 - 500}}) {
        RaftBarRun run = Bar(c.posIndex);
        run.SplitAtPartitions(&edges, nullptr);
        EXPECT_EQ(run.straightLength, 10000);
        ASSERT_EQ(run.crossings.size(), 2u);
        EXPECT_EQ(run.crossings[0].side, 1);
        ASSERT_EQ(run.pieces.size(), 1u) << c.posIndex;
        EXPECT_EQ(run.pieces[0].position, c.position) << c.posIndex;
        EXPECT_NE(run.pieces[0].kind & RaftJoint::kFlag, 0) << "a joint forced by the boundary";
    }
}

TEST_F(PartitionJoints, TheBeamModulesLengthsWin) {
    host.Publish("baseshuai1", L"1500");
    const std::vector<sys::PartitionEdge> edges{Boundary(4000)};
    RaftBarRun run = Bar(0);
    run.SplitAtPartitions(&edges, nullptr);
    ASSERT_EQ(run.pieces.size(), 1u);
    EXPECT_EQ(run.pieces[0].position, 4000 + 1500 - 500);
}

TEST_F(PartitionJoints, AShortPartBeyondTheBoundaryIsJoinedAndForcesNoJoint) {
    // 2000 beyond the boundary is under 1.5 × 2000.
    const std::vector<sys::PartitionEdge> edges{Boundary(8000)};
    RaftBarRun run = Bar(0);
    run.SplitAtPartitions(&edges, nullptr);
    for (const RaftJoint& piece : run.pieces)
        EXPECT_EQ(piece.kind & RaftJoint::kFlag, 0);
}

TEST_F(PartitionJoints, ABoundaryNearTheEdgesEndIsNoCrossing) {
    RaftBarRun run = Bar(0);
    const std::vector<sys::PartitionEdge> edges{{{4000, -1000}, {4000, 30}, {0, 1}}};
    run.SplitAtPartitions(&edges, nullptr);
    EXPECT_TRUE(run.crossings.empty());
    EXPECT_TRUE(run.pieces.empty());
}

// The expression sees the anchorage of the floor's seismic grade (the document's query 4) in
// "la" and in "lae" alike; the non-seismic factor (query 2) plays no part.
TEST_F(PartitionJoints, TheLapComesFromTheBeamModulesExpression) {
    host.document.laFactor = 35;
    host.document.laeFactor = 40;
    struct Case {
        const wchar_t* expression;
        int length;
    };
    // C20 in C30: L = 40 × 20 = 800. 1.2 × 800 + 20 = 980 whichever name the expression uses;
    // "la+lae" is 1600.
    for (const Case c : {Case{L"1.2*la+d", 980}, Case{L"1.2*lae+d", 980}, Case{L"la+lae", 1600}}) {
        host.Publish("rebarjtdjlen", c.expression);
        RaftJoint joint;
        joint.SetType(1);
        FillJointFromProject(joint, 30, sys::GradeDiameter(3, 20));
        EXPECT_EQ(joint.length, c.length) << c.expression;
        ASSERT_EQ(host.document.lastAnchorageArgs.size(), 4u) << "the seismic query, with its four values";
        EXPECT_EQ(host.document.lastAnchorageArgs[0], 30);
        EXPECT_EQ(host.document.lastAnchorageArgs[1], 3);
        EXPECT_EQ(host.document.lastAnchorageArgs[3], 0) << "20 mm is below 26";
    }
}

// The project's extra length is a signed byte per joint type, the lap (type 1) at the
// table's first entry; a type past the table asks nothing (the query would write all six
// bytes into the one).
TEST_F(PartitionJoints, TheProjectsExtraLengthIsASignedBytePerJointType) {
    host.Publish("rebarjtdjlen", L"d");
    host.document.jointAllowances[0] = 7;                              // lap
    host.document.jointAllowances[4] = 10;                             // type 5, welded
    host.document.jointAllowances[5] = static_cast<std::uint8_t>(-10); // type 6, welded
    struct Case {
        int type;
        int length;
    };
    // A weld factor of 0 (the double answers no query 12): the extra length alone, or the lap
    // expression "d" = 20 plus 7.
    for (const Case c : {Case{1, 20 + 7}, Case{5, 10}, Case{6, 0}, Case{7, 0}}) {
        RaftJoint joint;
        joint.SetType(c.type);
        FillJointFromProject(joint, 30, sys::GradeDiameter(3, 20));
        EXPECT_EQ(joint.length, c.length) << c.type;
    }
}

TEST_F(PartitionJoints, ASleeveNextToBentEndsBecomesAReverseThreadOne) {
    struct Case {
        const wchar_t* rule;
        int kind;
    };
    for (const Case c : {Case{L"1", 3}, Case{L"0", 2}}) {
        host.Publish("basejointfs", c.rule);
        RaftBarRun run = Bar(0);
        run.jointTemplate.SetType(2);
        run.pieces.push_back(run.jointTemplate);
        run.startBends.segments.push_back({1.5707964f, 200, 0});
        run.endBends.segments.push_back({1.5707964f, 200, 0});
        run.MarkReverseThreadJoints();
        EXPECT_EQ(run.pieces.back().Type(), c.kind) << c.rule;
    }
}

} // namespace
} // namespace nostrel

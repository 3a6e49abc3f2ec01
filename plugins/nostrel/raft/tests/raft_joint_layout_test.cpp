// Laying out a raft bar group's joints from stock lengths and the joint-list edits: the pieces
// 9000, 9000, 3200 of a 20000 bar, other stock lists, reverse layouts, a bar that fits one
// piece, and segments lengthened, shortened and trimmed.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/raft_joint_layout.h"

namespace nostrel {
namespace {

RaftJoint Lap(int position = 0, int length = 600) {
    RaftJoint j;
    j.position = position;
    j.SetType(1);
    j.length = static_cast<std::int16_t>(length);
    return j;
}

JointLayoutInput Straight(int length, const wchar_t* stock, bool reverse = false) {
    JointLayoutInput in;
    in.stock = ParseStockLengths(stock);
    in.firstStraight = in.lastStraight = length;
    in.joint = Lap();
    in.reverse = reverse;
    return in;
}

std::vector<int> Positions(const std::vector<RaftJoint>& joints) {
    std::vector<int> out;
    for (const RaftJoint& j : joints) out.push_back(j.position);
    return out;
}

// The pieces' lengths of a straight bar: each joint's lap belongs to both pieces it joins.
std::vector<int> Pieces(const std::vector<RaftJoint>& joints, int length) {
    std::vector<int> out;
    int used = 0;
    int lapBefore = 0;
    for (const RaftJoint& j : joints) {
        out.push_back(lapBefore + j.position + j.LapLength());
        used += j.position + j.LapLength();
        lapBefore = j.LapLength();
    }
    out.push_back(lapBefore + length - used);
    return out;
}

TEST(JointLayout, StockListsGiveTheirPiecesAndABarThatFitsOnePieceHasNoJoints) {
    struct Case {
        int length;
        const wchar_t* stock;
        bool reverse;
        std::vector<int> positions;
        std::vector<int> pieces;
    };
    const Case cases[] = {
        {20000, L"9000", false, {8400, 7800}, {9000, 9000, 3200}},
        {20000, L"6000,9000", false, {5400, 7800}, {6000, 9000, 6200}},
        {20000, L"9000 0 0", false, {8400, 7800}, {9000, 9000, 3200}},
        {20000, L"9000", true, {2600, 7800}, {3200, 9000, 9000}},
        {8000, L"9000", false, {}, {8000}},
        // What is left after a piece takes a further joint only when more than a lap remains
        // beyond the next piece's straight part.
        {17700, L"9000", false, {8400}, {9000, 9300}},
    };
    for (const Case& c : cases) {
        std::vector<RaftJoint> joints{Lap(100), Lap(200), Lap(300)};
        LayOutJoints(joints, Straight(c.length, c.stock, c.reverse));
        EXPECT_EQ(Positions(joints), c.positions) << c.stock << (c.reverse ? " reverse" : "");
        EXPECT_EQ(Pieces(joints, c.length), c.pieces) << c.stock;
    }
    // Without a text the project's stock length is both pieces.
    std::vector<RaftJoint> joints;
    JointLayoutInput in = Straight(20000, nullptr);
    in.projectStockLength = 12000;
    LayOutJoints(joints, in);
    EXPECT_EQ(Pieces(joints, 20000), (std::vector<int>{12000, 8600}));
}

TEST(JointLayout, StockNumbersAreTheTextsDigitRunsAtMostFifty) {
    EXPECT_EQ(ParseStockLengths(L"6000,9000；12000 0"), (std::vector<int>{6000, 9000, 12000}));
    std::wstring many;
    for (int i = 0; i < 60; ++i) many += L"100 ";
    EXPECT_EQ(ParseStockLengths(many.c_str()).size(), 50u);
    EXPECT_TRUE(ParseStockLengths(L"").empty());
    // A piece no longer than its lap cannot end the layout: nothing is laid.
    std::vector<RaftJoint> joints{Lap(5000)};
    LayOutJoints(joints, Straight(20000, L"9000,600"));
    EXPECT_EQ(Positions(joints), (std::vector<int>{5000}));
}

TEST(JointEdits, SegmentsGrowAndShrinkAndJointsThatNoLongerFitGo) {
    // An interior segment 1500 longer swallows the next 1000 and shortens the one after to 3500.
    std::vector<RaftJoint> joints{Lap(2000), Lap(1000), Lap(4000)};
    SetSegmentLength(joints, 0, 2000 + 600 + 1500, 0);
    EXPECT_EQ(Positions(joints), (std::vector<int>{3500, 3500}));
    // The tail 400 longer or shorter, the last joint at 3000.
    const int straight = 10000;
    std::vector<RaftJoint> longer{Lap(3000)};
    SetSegmentLength(longer, 1, 7000 + 400, straight);
    EXPECT_EQ(Positions(longer), (std::vector<int>{2600}));
    std::vector<RaftJoint> shorter{Lap(3000)};
    SetSegmentLength(shorter, 1, 7000 - 400, straight);
    EXPECT_EQ(Positions(shorter), (std::vector<int>{3400}));
    std::vector<RaftJoint> tiny{Lap(3000)};
    SetSegmentLength(tiny, 5, 600, straight);
    EXPECT_TRUE(tiny.empty());
    // Removing a joint hands its position on.
    std::vector<RaftJoint> removed{Lap(2000), Lap(1000)};
    RemoveJoint(removed, 0);
    EXPECT_EQ(Positions(removed), (std::vector<int>{3000}));
    RemoveJoint(removed, 4);
    EXPECT_EQ(removed.size(), 1u);
    // Less than 300 left after joint 2: it and the rest go.
    std::vector<RaftJoint> trimmed{Lap(3000), Lap(3000), Lap(3800), Lap(100)};
    TrimJoints(trimmed, 10000);
    EXPECT_EQ(Positions(trimmed), (std::vector<int>{3000, 3000}));
}

TEST(JointEdits, MovingAnEndDropsTheJointsItLeavesTooShort) {
    // The start 1000 shorter: the first joint would start 200 in (under 300) and goes; the
    // second takes its place at 3200.
    std::vector<RaftJoint> joints{Lap(1200), Lap(3000)};
    ExtendJointsAtStart(joints, -1000);
    EXPECT_EQ(Positions(joints), (std::vector<int>{3200}));
    // 1500 shorter past a first joint of 1200 with a length of 480: the rest, 180, comes off
    // the second.
    std::vector<RaftJoint> past{Lap(1200, 480), Lap(2000)};
    ExtendJointsAtStart(past, -1500);
    EXPECT_EQ(Positions(past), (std::vector<int>{2180}));
    std::vector<RaftJoint> longer{Lap(1200)};
    ExtendJointsAtStart(longer, 500);
    EXPECT_EQ(Positions(longer), (std::vector<int>{1700}));
    // The end 1000 shorter of a 6000 bar with a joint at 4000 of 500: too little is left.
    std::vector<RaftJoint> end{Lap(4000, 500)};
    ExtendJointsAtEnd(end, -1000, 5000, 5000);
    EXPECT_TRUE(end.empty());
    std::vector<RaftJoint> kept{Lap(2000, 500)};
    ExtendJointsAtEnd(kept, -1000, 5000, 5200);
    EXPECT_EQ(Positions(kept), (std::vector<int>{2000}));
}

} // namespace
} // namespace nostrel

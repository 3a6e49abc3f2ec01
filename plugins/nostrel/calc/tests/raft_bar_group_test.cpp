// Runs at consecutive positions gathered into one raft bar group: a run joins only while its
// legs run over the same faces and its lengths go on by the group's step.
#include <gtest/gtest.h>

#include "plugins/nostrel/calc/raft_bar_set.h"

namespace nostrel {
namespace {

const sys::GradeDiameter kC16{3, 16}, kC20{3, 20};

// A bottom bar 200 mm from the last, 6000 long, bent up at both raft edges (legs as given, 0:
// straight), its two ends on the same side faces.
RaftBarRun EdgeBar(int posIndex, int startLeg, int endLeg, sys::GradeDiameter bar = kC16) {
    static const sys::SolidFace left, right;
    RaftBarRun run;
    run.start = BarHit({0, 200.0 * posIndex, 0}, &left);
    run.end = BarHit({6000, 200.0 * posIndex, 0}, &right);
    run.straightLength = 6000;
    run.posIndex = posIndex;
    run.layerCode = 2;
    run.gradeDiameter = bar;
    if (startLeg != 0) run.startBends.segments.push_back({1.5707964f, static_cast<std::uint16_t>(startLeg), 0});
    if (endLeg != 0) run.endBends.segments.push_back({1.5707964f, static_cast<std::uint16_t>(endLeg), 0});
    return run;
}

// A raft whose bottom falls towards one edge by 50 mm a bar (a 1:4 slope at 200 spacing):
// the bottom bars bent up to the top mat there have legs of the thickness less the two
// covers, 1000 − 2 × 40 = 920, then 970 and 1020. A bar at a step in the bottom of 150
// (thickness 1200, leg 1120) does not go on by the group's step and starts a group of its own,
// else the rebar list would give it the leg 1020 that the first two bars' step points to.
TEST(RaftBarGroupAppend, ARunJoinsOnlyWhileItsLegsGoOnByTheGroupsStep) {
    struct Case {
        int legs[3];
        bool joins;
    };
    const Case cases[] = {
        {{920, 970, 1020}, true},  // 50 and 50
        {{920, 970, 1120}, false}, // 50, then 150
        {{920, 920, 930}, true},   // 0, then 10: within 10 mm
        {{920, 920, 931}, false},  // 0, then 11
        {{1020, 970, 920}, true},  // falling by 50
    };
    for (const Case& c : cases)
        for (const bool atStart : {true, false}) {
            const auto bar = [&](int i) {
                return atStart ? EdgeBar(i, c.legs[i], 0) : EdgeBar(i, 0, c.legs[i]);
            };
            RaftBarGroup group{{bar(0)}};
            ASSERT_TRUE(group.TryAppend(bar(1), false));
            EXPECT_EQ(group.TryAppend(bar(2), false), c.joins)
                << c.legs[0] << " " << c.legs[1] << " " << c.legs[2] << (atStart ? " start" : " end");
        }
}

// Bars of two diameters in turn: every other bar continues the step. Legs of the C16 bars
// 920, 970, then 1020 or 1030 (join: a step within 10 mm of 50) or 1031 and 1120 (do not);
// the C20 bars between them keep 900.
TEST(RaftBarGroupAppend, PairedBarsCompareTheirLegsWithTheBarsOfTheirOwnKind) {
    for (const auto& [fifth, joins] :
         {std::pair{1020, true}, std::pair{1030, true}, std::pair{1031, false}, std::pair{1120, false}}) {
        for (const bool atStart : {true, false}) {
            const auto bar = [&](int i, int leg) {
                const sys::GradeDiameter gd = i % 2 == 0 ? kC16 : kC20;
                return atStart ? EdgeBar(i, leg, 0, gd) : EdgeBar(i, 0, leg, gd);
            };
            RaftBarGroup group{{bar(0, 920)}};
            ASSERT_TRUE(group.TryAppend(bar(1, 900), true));
            ASSERT_TRUE(group.TryAppend(bar(2, 970), true));
            ASSERT_TRUE(group.TryAppend(bar(3, 900), true));
            EXPECT_EQ(group.TryAppend(bar(4, fifth), true), joins) << fifth << (atStart ? " start" : " end");
        }
    }
}

// Legs traced along the same number of faces but over other faces, or another pier face, are
// other bars: the group's first bars would describe them wrongly.
TEST(RaftBarGroupAppend, ARunWhoseLegsRunOverOtherFacesStartsAGroup) {
    static const sys::SolidFace top, pierSide;
    const auto traced = [](int i, const sys::SolidFace* face, std::uint64_t ref) {
        RaftBarRun run = EdgeBar(i, 0, 0);
        BarHit hit({0, 200.0 * i, 920}, face);
        hit.ref = ref;
        run.startPath.push_back(hit);
        run.endPath.push_back(BarHit({6000, 200.0 * i, 920}, &top));
        return run;
    };
    struct Case {
        const sys::SolidFace* face;
        std::uint64_t ref;
        bool joins;
    };
    for (const Case c : {Case{&top, 0, true}, Case{&pierSide, 0, false}, Case{&top, 3, false}}) {
        RaftBarGroup group{{traced(0, &top, 0)}};
        ASSERT_TRUE(group.TryAppend(traced(1, &top, 0), false));
        EXPECT_EQ(group.TryAppend(traced(2, c.face, c.ref), false), c.joins) << c.ref;
    }
}

} // namespace
} // namespace nostrel

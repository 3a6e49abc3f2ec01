// The host's rebar edits on raft rebar objects: extending an end over its joints, breaking a
// group at a point or a joint with an overlap, joining the pieces again, exploding into and
// merging from alternating halves, joints laid out from stock lengths, the end texts, and
// the picks that lead to them through the editor.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/nostrel/calc/tests/storing_database.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/raft/raft_bend_spec.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/pick/depth_vertex.h"

namespace nostrel {
namespace {

using ChildRebar = ZrdAddRebar::ChildRebar;

constexpr std::uint64_t kStartOf0 = (1u << 7) | 1;
constexpr std::uint64_t kEndOf0 = 1u << 7;

// Bars along x from x = 0, length long, spread along y over w at 200.
void Spread(ZrdAddRebar& o, double w, std::uint32_t length) {
    o.kindFlags = 2;
    o.spec = sys::RebarAltSpacingSpec::FromText(L"C12@200");
    o.barDir = {1, 0, 0};
    o.spreadDir = {0, 1, 0};
    o.firstStart = {0, 0, 0};
    o.lastStart = {0, w, 0};
    o.firstLength = o.lastLength = length;
}

RaftJoint Joint(int type, int position, int length) {
    RaftJoint j;
    j.SetType(type);
    j.position = position;
    j.length = static_cast<std::int16_t>(length);
    return j;
}

// Where group g's straight part of bar i starts and ends along x.
std::pair<double, double> ZrdAddRebarEditsStraight(const ZrdAddRebar& o, const ChildRebar& g, int i) {
    std::vector<ZrdAddRebar::BarLine> lines;
    o.BarLines(&lines, false);
    std::vector<sys::Point3d> v;
    g.BarPolyline(&v, i, lines[static_cast<std::size_t>(i)], true);
    const int e = g.startLegs.SegmentCount();
    return {v[static_cast<std::size_t>(e)].x, v[static_cast<std::size_t>(e + 1)].x};
}

TEST(RaftRebarEdits, ExtendingTheStartBackDropsAJointLeftTooCloseAndMovesTheNext) {
    ZrdAddRebar o;
    Spread(o, 400, 8000);
    o.defaultGroup.joints = {Joint(1, 1200, 600), Joint(1, 3000, 600)};
    o.ExtendPicked(kStartOf0, -1000);
    EXPECT_EQ(o.defaultGroup.startExt, -1000);
    ASSERT_EQ(o.defaultGroup.joints.size(), 1u);
    EXPECT_EQ(o.defaultGroup.joints[0].position, 3200);
    EXPECT_EQ(ZrdAddRebarEditsStraight(o, o.defaultGroup, 0).first, 1000);
    o.ExtendPicked(kEndOf0, 500); // the end half lengthens the end
    EXPECT_EQ(o.defaultGroup.endExt, 500);
}

// A start pulled in past a lap: positions count from the end of the joint before. Laps of
// 1200 + 480 and a next joint 2000 on, start moved 1500 in: the new start lies 180 before the
// lap's end (1200 + 480 - 1500), so the next joint stands 2000 + 180 = 2180 from it. With a
// lap of 1200 + 600 and the next joint only 200 on, the start lies 300 before the lap's end:
// that joint is still on the bar, 200 + 300 = 500 from the new start, and keeps its place.
TEST(RaftRebarEdits, AStartPulledInPastALapCountsTheNextJointFromTheNewStart) {
    const struct {
        int lap, next;
        std::vector<int> positions;
    } cases[] = {{480, 2000, {2180, 3000}}, {600, 200, {500, 3000}}};
    for (const auto& c : cases) {
        ZrdAddRebar o;
        Spread(o, 400, 12000);
        o.defaultGroup.joints = {Joint(1, 1200, c.lap), Joint(1, c.next, 600), Joint(1, 3000, 600)};
        o.ExtendPicked(kStartOf0, -1500);
        std::vector<int> positions;
        for (const RaftJoint& j : o.defaultGroup.joints) positions.push_back(j.position);
        EXPECT_EQ(positions, c.positions) << c.lap << " " << c.next;
    }
}

TEST(RaftRebarEdits, AnEndPulledInPastItsLastJointLosesIt) {
    ZrdAddRebar o;
    Spread(o, 400, 6000);
    o.defaultGroup.joints = {Joint(1, 4000, 500)};
    o.ExtendPicked(kEndOf0, -1000);
    EXPECT_TRUE(o.defaultGroup.joints.empty());
}

// A length typed in bar diameters counts the bar's nominal diameter, half millimetre and all
// (22G101 sizes in d): 35d of a C12 bar is 35 x 12 = 420; of an A6.5 bar 35 x 6.5 = 227.5,
// kept as 227, not 35 x 6 = 210; 10d of a C8 bar 80.
TEST(RaftRebarEdits, ALengthInDiametersTakesTheBarsWholeNominalDiameter) {
    const struct {
        std::uint8_t grade, diameter;
        const wchar_t* text;
        int length;
    } cases[] = {{3, 12, L"35d", 420},
                 {1, 6 | sys::GradeDiameter::kHalfBit, L"35d", 227},
                 {3, 8, L"10d", 80}};
    for (const auto& c : cases) {
        sys::GradeDiameter bar;
        bar.grade = c.grade;
        bar.diameter = c.diameter;
        EXPECT_EQ(EvaluateBarLengthText(c.text, bar), c.length) << c.text << " " << int(c.diameter);
    }
}

TEST(RaftRebarEdits, ABreakWithAnOverlapOf1000At3000EndsThePieceAt3500AndStartsTheNextAt2500) {
    ZrdAddRebar o;
    Spread(o, 400, 6000);
    o.BreakPicked(kEndOf0, {3000, 200}, 500, 500); // "+1000": half on each side
    ASSERT_EQ(o.groups.size(), 2u);
    EXPECT_EQ(ZrdAddRebarEditsStraight(o, o.groups[0], 0), std::make_pair(0.0, 3500.0));
    EXPECT_EQ(ZrdAddRebarEditsStraight(o, o.groups[1], 0), std::make_pair(2500.0, 6000.0));
    EXPECT_EQ(o.groups[1].acrossPos, 49); // drawn beside the first piece
    for (const ChildRebar& g : o.groups)
        EXPECT_EQ(g.owner, &o);
}

TEST(RaftRebarEdits, ABreakNearAnEndOrBesideTheBarDoesNothing) {
    struct Case {
        sys::Point2d at;
        int a, b;
    };
    for (const Case& c : {Case{{150, 200}, 0, 0}, Case{{5850, 200}, 0, 0}, Case{{3000, 260}, 0, 0},
                          Case{{5700, 200}, 200, 0}}) {
        ZrdAddRebar o;
        Spread(o, 400, 6000);
        o.BreakPicked(kEndOf0, c.at, c.a, c.b);
        EXPECT_TRUE(o.groups.empty()) << c.at.x << "," << c.at.y;
    }
}

TEST(RaftRebarEdits, BreakingAtASleeveGivesCouplerEndsAndTheLaterJointsGoToTheNewPiece) {
    ZrdAddRebar o;
    Spread(o, 400, 20000);
    o.defaultGroup.joints = {Joint(2, 8000, 0), Joint(1, 6000, 600)};
    o.BreakPicked((1u << 7) | 1, {8000, 200}, 0, 0); // joint 0
    ASSERT_EQ(o.groups.size(), 2u);
    const ChildRebar& first = o.groups[0];
    const ChildRebar& second = o.groups[1];
    EXPECT_TRUE(first.joints.empty());
    EXPECT_EQ(first.endLegs.MechanicalKind(), 4);
    EXPECT_EQ(second.startLegs.MechanicalKind(), 6);
    EXPECT_EQ(ZrdAddRebarEditsStraight(o, first, 0).second, 8000);
    EXPECT_EQ(ZrdAddRebarEditsStraight(o, second, 0).first, 8000);
    ASSERT_EQ(second.joints.size(), 1u);
    EXPECT_EQ(second.joints[0].position, 6000);
}

TEST(RaftRebarEdits, ALapJointBrokenWithoutTextLeavesThePiecesOverlappingByTheLap) {
    ZrdAddRebar o;
    Spread(o, 400, 12000);
    o.defaultGroup.joints = {Joint(1, 6000, 480)};
    o.BreakPicked((1u << 7) | 1, {6240, 200}, 0, 0);
    ASSERT_EQ(o.groups.size(), 2u);
    EXPECT_EQ(ZrdAddRebarEditsStraight(o, o.groups[0], 0).second, 6240 + 240);
    EXPECT_EQ(ZrdAddRebarEditsStraight(o, o.groups[1], 0).first, 6240 - 240);
}

TEST(RaftRebarEdits, JoiningTheTwoPiecesGivesOneGroupWithTheSecondsEnd) {
    ZrdAddRebar o;
    Spread(o, 400, 6000);
    o.defaultGroup.endLegs.segments = {{static_cast<float>(std::numbers::pi / 2), 300, 0}};
    o.BreakPicked(kEndOf0, {3000, 200}, 0, 0);
    ASSERT_EQ(o.groups.size(), 2u);
    EXPECT_EQ(o.groups[0].endLegs.SegmentCount(), 0);
    o.JoinPicked((1u << 7), (2u << 7) | 1, 2000);
    ASSERT_EQ(o.groups.size(), 1u);
    EXPECT_EQ(ZrdAddRebarEditsStraight(o, o.groups[0], 0), std::make_pair(0.0, 6000.0));
    EXPECT_EQ(o.groups[0].endLegs.SegmentCount(), 1);
    o.JoinPicked((1u << 7), (1u << 7) | 1, 2000); // two halves of one group
    EXPECT_EQ(o.groups.size(), 1u);
}

TEST(RaftRebarEdits, ExplodingSevenBarsGivesFourAndThreeAndMergingUndoesIt) {
    ZrdAddRebar o;
    Spread(o, 1200, 6000);
    ASSERT_EQ(o.BarCount(), 7);
    o.ExplodePicked(kEndOf0);
    ASSERT_EQ(o.groups.size(), 2u);
    EXPECT_EQ(o.groups[0].flags & 3, ChildRebar::kOddBars); // the second half is listed first
    EXPECT_EQ(o.groups[0].GroupBarCount(), 3);
    EXPECT_EQ(o.groups[1].GroupBarCount(), 4);
    EXPECT_EQ(o.groups[0].acrossPos,
              static_cast<std::uint8_t>(50 + static_cast<int>((460.0 / 1200 + 0.002) * 100)));
    o.ExplodePicked((1u << 7)); // already a half
    EXPECT_EQ(o.groups.size(), 2u);
    o.MergePicked({(1u << 7), (2u << 7) | 1});
    EXPECT_TRUE(o.groups.empty());
    EXPECT_EQ(o.defaultGroup.flags & 7, 0);
    EXPECT_EQ(o.defaultGroup.GroupBarCount(), 7);
}

TEST(RaftRebarEdits, ExplodingCoincidentBarsPutsTheSecondHalfOneStepBeside) {
    ZrdAddRebar o;
    Spread(o, 0, 6000);
    o.ExplodePicked(kEndOf0);
    ASSERT_EQ(o.groups.size(), 2u);
    EXPECT_EQ(o.groups[0].acrossPos, 51);
}

TEST(RaftRebarEdits, RadialAndUBarsTakeNoGroupEdits) {
    for (const int kind : {ZrdAddRebar::kUBars, ZrdAddRebar::kRadialBars}) {
        ZrdAddRebar o;
        Spread(o, 1200, 6000);
        o.kindFlags = static_cast<std::uint8_t>(kind);
        o.defaultGroup.rangeFirst = 5;
        o.BreakPicked(kEndOf0, {3000, 600}, 0, 0);
        o.ExplodePicked(kEndOf0);
        o.CombinePicked({kEndOf0}, {9000}, false);
        EXPECT_TRUE(o.groups.empty()) << kind;
        EXPECT_TRUE(o.defaultGroup.joints.empty());
    }
}

class RaftRebarCombine : public ::testing::Test {
protected:
    void SetUp() override {
        host.document.stockLength = 9000;
        host.app.RegisterModuleData("rebarjtdjlen", &lap);
        ReadKorvathVariables(&host.app);
    }
    void TearDown() override { ForgetKorvathVariables(); }
    testing::StoringHost host;
    sys::Variant lap = sys::Variant::FromString(L"600");
};

TEST_F(RaftRebarCombine, StockLengthsGiveTheirPiecesAndAShortGroupLosesItsJoints) {
    struct Case {
        std::uint32_t length;
        std::vector<int> stock;
        bool reverse;
        std::vector<int> positions;
    };
    for (const Case& c :
         {Case{20000, {9000}, false, {8400, 7800}}, Case{20000, {6000, 9000}, false, {5400, 7800}},
          Case{20000, {9000, 0, 0}, false, {8400, 7800}}, Case{20000, {9000}, true, {2600, 7800}},
          Case{8000, {9000}, false, {}}}) {
        ZrdAddRebar o;
        Spread(o, 400, c.length);
        o.defaultGroup.joints = {Joint(1, 4000, 600)};
        o.CombinePicked({kEndOf0}, c.stock, c.reverse);
        std::vector<int> got;
        for (const RaftJoint& j : o.defaultGroup.joints) {
            got.push_back(j.position);
            EXPECT_EQ(j.length, 600);
        }
        EXPECT_EQ(got, c.positions) << c.length << " " << c.stock.front() << (c.reverse ? " reverse" : "");
    }
}

TEST(RaftEndText, LegsCouplersAndStraightEndsFromTheTypedText) {
    struct Case {
        const wchar_t* text;
        int kind;                 // the object's
        std::vector<int> lengths; // of the legs
        std::vector<int> degrees; // their angles
        int mechanical;
    };
    for (const Case& c :
         {Case{L"300", 2, {300}, {90}, 0}, Case{L"-300", 2, {300}, {-90}, 0}, Case{L"10d", 2, {120}, {90}, 0},
          Case{L"300(135) 200(90)", 2, {300, 200}, {135, 90}, 0}, Case{L"300 200", 2, {500}, {90}, 0},
          Case{L"t", 2, {}, {}, 4}, Case{L"fs", 2, {}, {}, 7}, Case{L"+/", 2, {}, {}, 6},
          Case{L"+", 2, {}, {}, 0}, Case{L"15d", 6, {180}, {0}, 0}}) {
        RaftBarEnd legs;
        legs.segments = {{1.0f, 999, 0}};
        ApplyEndText(legs, sys::RebarAltSpacingSpec::FromText(L"C12@200").Spec(), ParseEndText(c.text), false,
                     c.kind);
        EXPECT_EQ(legs.MechanicalKind(), c.mechanical) << std::wstring(c.text).size();
        if (c.mechanical != 0) continue;
        ASSERT_EQ(legs.segments.size(), c.lengths.size()) << c.lengths.size();
        for (std::size_t k = 0; k < c.lengths.size(); ++k) {
            EXPECT_EQ(legs.segments[k].length, c.lengths[k]);
            EXPECT_EQ(static_cast<int>(std::lround(legs.segments[k].angle * 180 / std::numbers::pi)),
                      c.degrees[k]);
        }
    }
    RaftBarEnd growing;
    ApplyEndText(growing, {}, ParseEndText(L"200~400"), false, 2);
    ASSERT_EQ(growing.segments.size(), 1u);
    EXPECT_EQ(growing.segments[0].lastLength, 400);
}

// Hits every group id whose lines pass within 10 of the pick point (or inside a window).
class PickEditor final : public korvath::testing::NullEditor {
public:
    int PickInView(sys::EntityDrawFunction draw, sys::Entity* object, const sys::Bound3d& area,
                   std::vector<sys::DepthHit>& hits) override {
        drawtest::RecordingSink sink;
        draw(&sink, object);
        std::uint64_t value = 0;
        for (const drawtest::Call& call : sink.calls) {
            if (call.op == "SetEntity") value = static_cast<std::uint64_t>(call.args[0]);
            if (call.op != "DrawLine2d") continue;
            const sys::Point2d a(call.args[0], call.args[1]), b(call.args[3], call.args[4]);
            const bool window = area.max.x - area.min.x > 1;
            bool hit = false;
            if (window) {
                for (const sys::Point2d& p : {a, b})
                    hit = hit ||
                          (p.x >= area.min.x && p.x <= area.max.x && p.y >= area.min.y && p.y <= area.max.y);
            } else {
                const sys::Point2d p(area.min.x, area.min.y), d = b - a;
                const double t = std::clamp((p - a).Dot(d) / std::max(d.Dot(d), 1e-12), 0.0, 1.0);
                hit = (a + d * t - p).Length() < 10;
            }
            if (hit) hits.push_back({0, value});
        }
        return 1;
    }
};

TEST(RaftRebarPicks, TheHostsEditsFindTheirGroupEndThroughThePick) {
    testing::StoringHost host;
    PickEditor editor;
    host.document.editor = &editor;
    ZrdAddRebar o;
    Spread(o, 400, 6000);
    o.ExtendRebar(nullptr, sys::Bound3d(sys::Point3d(5000, 200, 0)), L"500"); // the end half
    EXPECT_EQ(o.defaultGroup.endExt, 500);
    EXPECT_EQ(o.defaultGroup.startExt, 0);
    o.BreakRebar(nullptr, sys::Point3d(3000, 200, 0), L"+1000");
    ASSERT_EQ(o.groups.size(), 2u);
    EXPECT_EQ(ZrdAddRebarEditsStraight(o, o.groups[0], 0).second, 3500);
    // A window over both halves of the first piece sets both its ends.
    o.SetRebarEnd(nullptr, sys::Bound3d(sys::Point3d(-10, 190, 0), sys::Point3d(2400, 210, 0)), L"t");
    EXPECT_EQ(o.groups[0].startLegs.MechanicalKind(), 4);
    EXPECT_EQ(o.groups[0].endLegs.MechanicalKind(), 4);
    EXPECT_EQ(o.groups[1].startLegs.MechanicalKind(), 0);
    o.SetRebarEnd(nullptr, sys::Bound3d(sys::Point3d(0, 5000, 0)), L"t"); // nothing there
    EXPECT_EQ(o.groups[1].endLegs.MechanicalKind(), 0);
}

} // namespace
} // namespace nostrel

// The joints of a bar laid in pieces: the segment list handed to the splitter, the direction it
// lays the joints in, mirrored joints, the joints of later pieces, and the joining of a row's
// pieces into one bar.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wallcalc/bar_joint_layout.h"
#include "plugins/durvane/horzbars/row_piece_joining.h"
#include "plugins/durvane/wall/wall_bar_generation.h"

namespace durvane {
namespace {

using testing::WallHost;

// A splitter that records what it was handed and lays one joint per call: at `forward` for a
// list that starts with the straight piece or a start hook, reversed lists at `backward`, and
// with its own stagger at `staggered`.
class SplitterEngine final : public WallBarGeneration {
public:
    // Holds copies, since the splitter receives its lists by reference and the tests look at them
    // after the layout has returned.
    struct Call {
        std::vector<QiangBarSegment> segments;
        bool stagger;
        std::vector<std::int32_t> stock;
    };
    std::vector<Call> calls;
    std::int32_t forward = 2000, backward = 2000, staggered = 4000;

    void SplitBarIntoStockLengths(sys::GradeDiameter, CQiangGouJian&, std::vector<QiangBarJoint>& out,
                                  const std::vector<QiangBarSegment>& segments, bool stagger, std::int32_t,
                                  std::vector<std::int32_t>& stock) override {
        calls.push_back({segments, stagger, stock});
        // A list counts as reversed only from the second call on, and only if it differs from the
        // first one. A list that reads the same both ways would be taken as forward, so the
        // staggering test gives the bar a hook at one end only.
        const bool reversed = calls.size() >= 2 && !stagger && segments != calls.front().segments;
        // Replaces whatever out held with one joint of length 500 and kind 3, so the position
        // alone tells which layout was used.
        out = {QiangBarJoint{0, stagger ? staggered : (reversed ? backward : forward), 500, 3}};
    }
    void ComputeSegmentRebar(WallSegmentLayout&, WallSegmentLayout&, std::int32_t, int&, CQiangGouJian&) override {}
    void BuildVerticalBars(CQiangGouJian&, int, std::int32_t, std::vector<WallSegmentLayout>&,
                           std::vector<WallSegmentLayout>&, WallBarGroups&, WallBarGroups&,
                           std::vector<VerticalSummary>&) override {}
    void ConnectSegmentVerticalBars(CQiangGouJian&, int, int, std::int32_t, SegmentBarRange&,
                                    VerticalBarRecords&) override {}
    void BuildHorizontalLayout(CQiangGouJian&, std::vector<WallSegmentLayout>&, std::vector<WallSegmentLayout>&,
                               std::vector<HorizontalLayout>&) override {}
    void BuildHorizontalBars(CQiangGouJian&, const std::vector<VerticalSummary>&, std::vector<WallSegmentLayout>&,
                             std::vector<WallSegmentLayout>&, const std::vector<HorizontalLayout>&,
                             const PartitionEdges*, const WallProfileList&, const WallProfileList&,
                             HorizontalBarGroups&) override {}
    void BuildCopingBars(CQiangGouJian&, const std::vector<VerticalSummary>&, std::vector<WallSegmentLayout>&,
                         std::vector<WallSegmentLayout>&, const PartitionEdges*, WallBarList&, WallBarList&) override {}
    std::unique_ptr<CQiang_LaGou> LayoutTieBars(CQiangGouJian&, CQiang_LaGou&, std::vector<WallSegmentLayout>&,
                                                std::vector<WallSegmentLayout>&, const WallProfileList&,
                                                const WallProfileList&) override {
        return nullptr;
    }
    void BuildOpeningBars(CQiangGouJian&, WallBarList&) override {}
    void CommitVerticalBars(CQiangGouJian&, WallBarList&, sys::Transaction&) override {}
    void MergeStrengtheningBars(WallBarList&) override {}
    void JoinHorizontalBars(HorizontalBarGroup&, std::uint64_t) override {}
    bool IsSameBar(const WallBar&, const WallBar&) override { return false; }
    void MergeBar(WallBar&, const WallBar&) override {}
    void PlaceHorizontalBarLabels(CQiangGouJian&, bool, bool) override {}
};

// Lays a straight bar of 10000 through LayoutBarJoints with the recording engine installed. A test
// sets up ends and the engine's positions first, then reads both the returned joints and the
// recorded calls.
class BarJoints : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleWallSettings() = MakeDefaultWallSettings();
        // Only the address is stored, so the engine must stay alive as long as it is installed.
        SetWallBarGeneration(&engine);
        host.document.laeFactor = 0; // laps of 300
        host.document.bendFactor = 2.0f;
        host.document.stockLength = 9000;
        wall.SetBlockHandle(WallHost::kFloor);
    }
    // Runs before the fixture's members are destroyed, so the module never keeps a pointer to a
    // dead engine; with null installed the default engine answers again.
    void TearDown() override { SetWallBarGeneration(nullptr); }
    // The extras are the hook lengths at the two ends, 0 for none. stagger asks for joints clear
    // of the forward layout, and first marks the first of several pieces.
    std::vector<QiangBarJoint> Layout(std::int32_t startExtra, std::int32_t endExtra, bool stagger, bool first) {
        std::vector<QiangBarJoint> out;
        LayoutBarJoints(wall, ends, startExtra, endExtra, QiangBarVertex(0, 0, 0), QiangBarVertex(10000, 0, 0),
                        sys::GradeDiameter(3, 20), out, 0, stagger, first, nullptr);
        return out;
    }
    WallHost host;
    SplitterEngine engine;
    CQiangGouJian wall;
    QiangSegmentEnd ends[2];
};

TEST_F(BarJoints, TheSegmentListHoldsHooksAroundTheStraightPiece) {
    Layout(0, 0, false, false);
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0].segments, (std::vector<QiangBarSegment>{{10000, 0, 0, 0, 0}}));
    EXPECT_EQ(engine.calls[0].stock, (std::vector<std::int32_t>{9000})) << "the project's stock length";
    // Without this, calls[0] would still be the hookless call above.
    engine.calls.clear();
    Layout(150, 200, false, false);
    // Hooks stand on either side of the straight piece and carry edge -1, while the straight piece
    // has edge 0. The 40 equals the bend factor 2.0 times the diameter 20.
    EXPECT_EQ(engine.calls[0].segments,
              (std::vector<QiangBarSegment>{{150, 150, 0, -1, 40}, {10000, 0, 0, 0, 0}, {200, 200, 0, -1, 40}}));
}

TEST_F(BarJoints, ExtensionsReachTheRowPointsOfEndsThatExtend) {
    ends[0].kind = 1;
    // The point lies 300.4 before the bar's start and the expected extension is 300, a whole
    // number.
    ends[0].rowPoints[0] = {-300.4, 0};
    ends[1].kind = 2; // an end that does not extend
    // 500 beyond the bar's end, yet the expected list shows 0 there because of the end's kind.
    ends[1].rowPoints[0] = {10500, 0};
    Layout(0, 0, false, false);
    EXPECT_EQ(engine.calls[0].segments, (std::vector<QiangBarSegment>{{10000, 300, 0, 0, 0}}));
}

TEST_F(BarJoints, TheFirstOfSeveralPiecesIsLaidFromItsFarEnd) {
    // The start hook makes the list differ when reversed; without it the order could not be seen
    // in the recorded call.
    const std::vector<QiangBarJoint> out = Layout(150, 0, false, true);
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0].segments.front().edge, 0) << "reversed: the straight piece first";
    ASSERT_EQ(out.size(), 1u);
    // The splitter measured from the far end, so the joint's length comes off too: 10000 - 500 -
    // 2000 = 7500. Leaving out the 500 would give the joint's other end.
    EXPECT_EQ(out[0].position, 10000 - 500 - 2000) << "mirrored back";
}

TEST_F(BarJoints, StaggeringTakesTheReversedLayoutWhenItKeepsClear) {
    struct Case {
        std::int32_t backward;
        std::int32_t position;
        std::size_t calls;
    };
    // Forward joint at 2000; the reversed one lands at 10000 - 500 - backward. Clear means at
    // least lap 300 + 接头间距 500 apart.
    const Case cases[] = {{6700, 2800, 2}, {6701, 4000, 3}, {2000, 7500, 2}};
    // The cases sit on both sides of the limit of 800. 6700 lands at 2800, exactly 800 from the
    // forward joint, and is kept; 6701 lands at 2799, one short, so a third call with the
    // splitter's own stagger supplies 4000. 2000 lands at 7500, far clear.
    for (const Case& c : cases) {
        // Each case must start from an empty record, as the engine treats the first call as the
        // forward one and the call count is checked.
        engine.calls.clear();
        engine.backward = c.backward;
        const std::vector<QiangBarJoint> out = Layout(150, 0, true, false);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].position, c.position) << c.backward;
        EXPECT_EQ(engine.calls.size(), c.calls) << c.backward;
        if (c.calls == 3) {
            EXPECT_TRUE(engine.calls[2].stagger);
        }
    }
}

TEST(PieceJoints, MirrorAndAppend) {
    std::vector<QiangBarJoint> joints{{2, 1000, 400, 3}, {3, 5000, 0, 2}};
    // A joint's new position is the length less its old position and its own length: 10000 - 1000
    // - 400 = 8600, and 10000 - 5000 - 0 = 5000. The order turns round so that positions still
    // rise, and the first field becomes 0.
    MirrorJoints(10000, joints);
    EXPECT_EQ(joints, (std::vector<QiangBarJoint>{{0, 5000, 0, 2}, {0, 8600, 400, 3}}));

    const std::vector<QiangBarVertex> vertices{QiangBarVertex(0, 0, 0), QiangBarVertex(8000, 0, 0),
                                               QiangBarVertex(12000, 0, 0)};
    std::vector<QiangBarJoint> bar;
    QiangBarJoint boundary{0, 0, 600, -3};
    // Piece 0 has nothing before it, so its joints go in unchanged and the boundary joint is not
    // used.
    AppendPieceJoints(0, vertices, bar, {{0, 3000, 600, 3}}, boundary);
    EXPECT_EQ(bar, (std::vector<QiangBarJoint>{{0, 3000, 600, 3}}));
    // Piece 1 starts at the vertex at 8000. The boundary joint goes there first, and the piece's
    // own joint moves from 1000 to 9000.
    AppendPieceJoints(1, vertices, bar, {{0, 1000, 600, 3}}, boundary);
    EXPECT_EQ(bar, (std::vector<QiangBarJoint>{{0, 3000, 600, 3}, {0, 8000, 600, -3}, {0, 9000, 600, 3}}));
}

// Checks how the bars of a later piece are joined to those already in the row. No engine is
// installed, because the tests hand in finished bars with their joints.
class RowPieces : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleWallSettings() = MakeDefaultWallSettings();
        host.document.laeFactor = 0;
    }
    // Builds a bar with a single run through the given points; the joints are taken over as they
    // are.
    static std::unique_ptr<CQiang_SPGangJin> Bar(std::initializer_list<sys::Point2d> points,
                                                 std::vector<QiangBarJoint> joints = {}) {
        auto bar = std::make_unique<CQiang_SPGangJin>(1, 200);
        QiangBarPath path;
        for (const sys::Point2d& p : points) path.emplace_back(p.x, p.y, 0);
        bar->runs = {QiangBarRun(path, {100}, 1)};
        bar->joints = std::move(joints);
        return bar;
    }
    WallHost host;
    CQiangGouJian wall;
};

TEST_F(RowPieces, ALaterPieceIsMergedWithALapAtTheJunction) {
    ModuleWallSettings().HorizontalLap = L"500";
    // P reaches 6000 and Q begins at 5500, so the two overlap by the 500 set as the lap.
    auto p = Bar({{0, 1000}, {0, 0}, {6000, 0}});
    auto q = Bar({{5500, 0}, {9000, 0}, {9000, 1000}}, {{0, 2000, 500, 3}, {1, 300, 0, 2}});
    // P ended at the cut between the pieces, hookless; Q ends free with its 10 d hook.
    p->startBends = {{-90, 120}};
    q->endBends = {{90, 120}};
    // The list holds plain pointers; p and q keep ownership and must outlive it.
    std::vector<CQiang_SPGangJin*> bars{p.get()};
    JoinRowPieceBars(2, 1, sys::GradeDiameter(3, 12), wall, bars, {q.get()});
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(p->startBends, (std::vector<QiangBarBend>{{-90, 120}}));
    EXPECT_EQ(p->endBends, (std::vector<QiangBarBend>{{90, 120}})) << "the joined bar ends as Q did";
    const QiangBarPath& path = p->runs[0].path;
    // P's end at 6000 and Q's start at 5500 lie inside one straight line and drop out, leaving the
    // corner at 0, the corner at 9000 and the two leg ends.
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[2].point, sys::Point2d(9000, 0));
    EXPECT_EQ(path[3].point, sys::Point2d(9000, 1000));
    // The lap sits at Q's start, 5500 along edge 1. Q's edge 0 continues that edge, so its joint
    // moves to 5500 + 2000 = 7500; Q's edge 1 becomes edge 2 and its joint keeps 300.
    EXPECT_EQ(p->joints, (std::vector<QiangBarJoint>{{1, 5500, 500, -3}, {1, 7500, 500, 3}, {2, 300, 0, 2}}));
}

TEST_F(RowPieces, OtherJointKindsMeetWithoutALap) {
    host.document.jointCode = 1; // sleeves
    auto p = Bar({{0, 0}, {6000, 0}});
    auto q = Bar({{6000, 0}, {9000, 0}});
    std::vector<CQiang_SPGangJin*> bars{p.get()};
    JoinRowPieceBars(2, 1, sys::GradeDiameter(3, 12), wall, bars, {q.get()});
    // The pieces meet at 6000 without overlap, so the junction joint has length 0, and its kind is
    // -2 where a lap has -3.
    EXPECT_EQ(p->joints, (std::vector<QiangBarJoint>{{0, 6000, 0, -2}}));
}

TEST_F(RowPieces, FirstPiecesAndMissingBarsAreAppendedOrLeft) {
    auto p = Bar({{0, 0}, {6000, 0}});
    auto q = Bar({{6000, 0}, {9000, 0}});
    std::vector<CQiang_SPGangJin*> bars;
    JoinRowPieceBars(0, 1, sys::GradeDiameter(3, 12), wall, bars, {p.get()});
    EXPECT_EQ(bars, (std::vector<CQiang_SPGangJin*>{p.get()})) << "the first piece is appended";
    // The second argument is 0 here and 1 in the merging tests; with 0, q enters the row as a bar
    // of its own.
    JoinRowPieceBars(2, 0, sys::GradeDiameter(3, 12), wall, bars, {q.get()});
    EXPECT_EQ(bars.size(), 2u) << "a piece that does not continue the row is appended";
    std::vector<CQiang_SPGangJin*> empty;
    // With no bar in the row to continue, q is neither merged nor appended.
    JoinRowPieceBars(2, 1, sys::GradeDiameter(3, 12), wall, empty, {q.get()});
    EXPECT_TRUE(empty.empty());
    // A piece that brings no bars leaves the row as it was.
    JoinRowPieceBars(2, 1, sys::GradeDiameter(3, 12), wall, bars, {});
    EXPECT_EQ(bars.size(), 2u);
    // q was only ever appended, so no junction joint was written into it.
    EXPECT_TRUE(q->joints.empty());
}

} // namespace
} // namespace durvane

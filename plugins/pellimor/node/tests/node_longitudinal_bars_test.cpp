// The longitudinal bars of a node outside bar-count mode: cover at free ends, anchorage into
// a support, mitres at joined corners, breaks at sharp ones, closed paths, arcs, merging,
// and the commit through the calculation's transaction.
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "plugins/pellimor/node/node_longitudinal_bars.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace pellimor {
namespace {

using testing::Square;
using testing::StubMember;

// Goes both into the project's cover setting and into the builder call, so the expected ends
// follow from it: 0 + 25 and 3000 - 25.
constexpr int kCover = 25;

// x is the distance of the bar to the left of the path, seen along its direction, and y its height
// within the section: BarDot(150, 100) on a path along +x gives a run at y 150.
DianJin_Base BarDot(double x, double y, const wchar_t* bar = L"C20") {
    return DianJin_Base(static_cast<float>(x), static_cast<float>(y), true, sys::GradeDiameter::FromText(bar));
}

// Leaves the bulges unset, so the pieces are straight; the arc tests build their vertices by hand.
std::vector<sys::PolyVertex> Path(std::initializer_list<std::array<double, 2>> points) {
    std::vector<sys::PolyVertex> path;
    for (const auto& p : points) path.emplace_back(p[0], p[1]);
    return path;
}

void ExpectRun(const NodeBarRun& run, std::initializer_list<std::array<double, 2>> points) {
    // ASSERT leaves only this helper, not the calling test, and keeps the index below within
    // run.vertices.
    ASSERT_EQ(run.vertices.size(), points.size());
    std::size_t i = 0;
    for (const auto& p : points) {
        EXPECT_NEAR(run.vertices[i].point.x, p[0], 1e-6) << "vertex " << i;
        EXPECT_NEAR(run.vertices[i].point.y, p[1], 1e-6) << "vertex " << i;
        ++i;
    }
}

// One floor of 3000 (bottom 0); the node lies 300 below its top, so a dot at y 100 stands at
// 2800.
class NodeLongitudinalBars : public ::testing::Test {
protected:
    // Puts one floor into the default building, makes it current and hangs the node on it by the
    // block handle. The node itself is not stored here; the transaction test does that.
    NodeLongitudinalBars() : project(L"/tmp") {
        project.document.covers[6] = kCover;
        project.document.laFactor = 15;
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        node.SetBlockHandle(kFloor);
        node.SetHandle(0x600);
        node.fields.elevationOffset = -300;
        node.fields.barDots = {BarDot(150, 100)};
    }
    // Works from the node as it is at the call, so a test may change its fields and build again.
    // The bars belong to the caller and are not added to the database.
    std::vector<std::unique_ptr<CZaoXing_SpJin>> Build() { return BuildNodeLongitudinalBars(node, kCover); }
    static constexpr std::uint64_t kFloor = 0x501;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZaoXingGouJian node;
    // Owns the stub supports. The database is given their raw pointers, so they have to stay here
    // as long as a build may look at them.
    std::vector<std::unique_ptr<StubMember>> members;
};

TEST_F(NodeLongitudinalBars, FreeEndsKeepTheCoverAndSupportsTakeTheAnchorage) {
    EXPECT_EQ(QueryOtherCover(), kCover);
    node.fields.path = Path({{0, 0}, {3000, 0}});
    auto bars = Build();
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0]->runs.size(), 1u);
    // With no support at either end the cover comes off both: 0 + 25 = 25 and 3000 - 25 = 2975,
    // which leaves the length 2950 expected in pieces.
    ExpectRun(bars[0]->runs[0], {{25, 150}, {2975, 150}});
    EXPECT_EQ(bars[0]->runs[0].elevation, 2800);
    EXPECT_EQ(bars[0]->OwnerId(), 0x600u);
    EXPECT_EQ(bars[0]->barType.DiameterInt(), 20);
    EXPECT_EQ(bars[0]->pieces, (std::vector<std::uint32_t>{2950}));

    // A column around the first vertex: the bar runs 150 into it.
    members.push_back(std::make_unique<StubMember>("CZhuGouJian"));
    // Top first, then bottom: the column fills the storey from 0 to 3000, so the bar at 2800
    // passes through its height.
    members.back()->topBottom = std::array<std::int32_t, 2>{3000, 0};
    members.back()->outlines = {Square(-600, -300, 600)};
    project.document.database.Store(0x700, members.back().get());
    floor.entities.push_back(0x700);
    bars = Build();
    ASSERT_EQ(bars.size(), 1u);
    // Only the end at the column changes, from 25 to -150; the other is still free and keeps 2975.
    ExpectRun(bars[0]->runs[0], {{-150, 150}, {2975, 150}});
}

TEST_F(NodeLongitudinalBars, CornersAreMitredOrBroken) {
    node.fields.path = Path({{0, 0}, {1000, 0}, {1000, 1000}});
    auto bars = Build();
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0]->runs.size(), 1u);
    // The first piece is offset to y 150 and the second, running up at x 1000, to x 850. Their
    // lines meet at (850, 150), which becomes the one corner vertex; the last end is 1000 - 25 =
    // 975.
    ExpectRun(bars[0]->runs[0], {{25, 150}, {850, 150}, {850, 975}});

    // A U-turn breaks the bar; the two runs have one length and share one entity.
    // (The path ends 5 from its start, so it is not closed.)
    node.fields.path = Path({{0, 0}, {1000, 0}, {5, 0}});
    bars = Build();
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0]->runs.size(), 2u);
    ExpectRun(bars[0]->runs[0], {{25, 150}, {975, 150}});
    // The way back runs in -x, so its left side is y -150. Both broken ends at the turn take the
    // cover, 1000 - 25 = 975, and the far end is 5 + 25 = 30.
    ExpectRun(bars[0]->runs[1], {{975, -150}, {30, -150}});
}

// The last vertex repeats the first, so there is no free end and no cover is taken off. The run
// starts at the mitre (150, 150), where an open path would start at (25, 150), and comes back to
// it as its fifth vertex.
TEST_F(NodeLongitudinalBars, AClosedPathRunsRoundToItsClosingCorner) {
    node.fields.path = Path({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}});
    auto bars = Build();
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0]->runs.size(), 1u);
    ExpectRun(bars[0]->runs[0], {{150, 150}, {850, 150}, {850, 850}, {150, 850}, {150, 150}});
}

TEST_F(NodeLongitudinalBars, LikeBarsMergeAndOthersStayApart) {
    node.fields.path = Path({{0, 0}, {3000, 0}});
    // The first two dots differ only in height, so they become two runs of one entity; the C25 bar
    // has the same length but another diameter and gets its own.
    node.fields.barDots = {BarDot(150, 100), BarDot(150, 400), BarDot(150, 700, L"C25")};
    const auto bars = Build();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->runs.size(), 2u);
    // 3000 - 300 + 400 = 3100: a dot may stand above the top of the floor.
    EXPECT_EQ(bars[0]->runs[1].elevation, 3100);
    EXPECT_EQ(bars[1]->runs.size(), 1u);
    EXPECT_EQ(bars[1]->barType.DiameterInt(), 25);
}

TEST_F(NodeLongitudinalBars, AnArcIsShortenedByTheCoverAtBothEnds) {
    // A dot at x 0 puts the bar on the path itself, so the radius stays 1000 and only the ends
    // move.
    node.fields.barDots = {BarDot(0, 100)};
    node.fields.path = {sys::PolyVertex(sys::Point2d(0, 0), 1.0f), sys::PolyVertex(2000, 0)};
    const auto bars = Build();
    ASSERT_EQ(bars.size(), 1u);
    const auto& run = bars[0]->runs[0].vertices;
    ASSERT_EQ(run.size(), 2u);
    // Bulge 1 from (0, 0) to (2000, 0) is the lower half circle about (1000, 0). The path leaves
    // its end at right angles to y = 0, so a point 25 below that line is 25 from the end face:
    // 1000 * sin(a) = 25.
    const double a = std::asin(25.0 / 1000);
    EXPECT_NEAR(run[0].point.x, 1000 - 1000 * std::cos(a), 1e-6);
    EXPECT_NEAR(run[0].point.y, -1000 * std::sin(a), 1e-6);
    EXPECT_NEAR(run[1].point.x, 1000 + 1000 * std::cos(a), 1e-6);
    EXPECT_NEAR(run[1].point.y, -1000 * std::sin(a), 1e-6);
    // Both ends give up the angle a, so the sweep falls from pi to pi - 2a, and a bulge is the
    // tangent of a quarter of the sweep. With the old bulge the shorter chord would carry a
    // different arc.
    EXPECT_NEAR(run[0].bulge, std::tan((std::numbers::pi - 2 * a) / 4), 1e-6);
}

TEST_F(NodeLongitudinalBars, AnArcTighterThanTheCoverKeepsItsEnds) {
    // A half circle from (0, 0) to (20, 0) (bulge 1) has the radius 10, under the cover of 25:
    // asin(25 / 10) has no angle, so the run keeps the arc as it is, ends and bulge, rather
    // than points of no value.
    node.fields.barDots = {BarDot(0, 100)};
    node.fields.path = {sys::PolyVertex(sys::Point2d(0, 0), 1.0f), sys::PolyVertex(20, 0)};
    const auto bars = Build();
    ASSERT_EQ(bars.size(), 1u);
    ExpectRun(bars[0]->runs[0], {{0, 0}, {20, 0}});
    EXPECT_FLOAT_EQ(bars[0]->runs[0].vertices[0].bulge, 1.0f);
}

TEST_F(NodeLongitudinalBars, NothingWithoutDotsOrPath) {
    // The fixture's dot is still there, so the empty result comes from the path alone: one vertex
    // makes no piece. The second half has a good path and no dots.
    node.fields.path = Path({{0, 0}});
    EXPECT_TRUE(Build().empty());
    node.fields.path = Path({{0, 0}, {1000, 0}});
    node.fields.barDots.clear();
    EXPECT_TRUE(Build().empty());
}

// Keeps only the ids, in the order given, to be compared with the node's barIds.
class IdList final : public sys::HandledTableOnlyAdd {
public:
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
    std::vector<std::uint64_t> ids;
};

TEST_F(NodeLongitudinalBars, ComputeRebarCommitsThroughTheTransaction) {
    node.fields.path = Path({{0, 0}, {1000, 0}, {1000, 1000}});
    // Stored under the handle the fixture gave the node, 0x600, the same value the bars carry as
    // their owner id.
    project.document.database.Store(0x600, &node);
    testing::InPlaceTransaction tx(project.document.database);
    node.ComputeRebar(&tx, nullptr, nullptr, 0);
    ASSERT_EQ(node.fields.barIds.size(), 1u);
    EXPECT_EQ(node.GetColor().Rgb(), CZaoXingGouJian::kComputedColour.Rgb());
    IdList list;
    EXPECT_EQ(node.CollectRebar(&list, 0, nullptr), 1);
    EXPECT_EQ(list.ids, node.fields.barIds);

    // Computing again erases the old bar first.
    const std::uint64_t old = node.fields.barIds[0];
    node.ComputeRebar(&tx, nullptr, nullptr, 0);
    // The erased bar can still be fetched by its old handle and is only marked, so the new bar has
    // to come under another one.
    EXPECT_TRUE(project.document.database.GetObject(old)->IsErased());
    ASSERT_EQ(node.fields.barIds.size(), 1u);
    EXPECT_NE(node.fields.barIds[0], old);

    // A locked node keeps its ids.
    const auto kept = node.fields.barIds;
    // The lock must hold before the computation: the ids then stay as they were, neither erased
    // nor replaced.
    ASSERT_TRUE(node.SetLocked(true));
    node.ComputeRebar(&tx, nullptr, nullptr, 0);
    EXPECT_EQ(node.fields.barIds, kept);

    std::vector<std::uint64_t> handed;
    // The node is still locked here, and ClearRebar empties it all the same: the ids pass to the
    // caller's vector and the colour goes back to that of a node not computed.
    node.ClearRebar(&handed);
    EXPECT_EQ(handed, kept);
    EXPECT_TRUE(node.fields.barIds.empty());
    EXPECT_EQ(node.GetColor().Rgb(), CZaoXingGouJian::kNotComputedColour.Rgb());
}

} // namespace
} // namespace pellimor

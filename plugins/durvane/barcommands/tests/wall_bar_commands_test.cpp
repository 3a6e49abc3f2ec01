// The bar commands over a database, driven by scripted prompts: 墙拉通 rebuilds the selected
// walls' vertical bars in one transaction, runs lap joints through and keeps kind 7; 水平筋重算
// replaces the horizontal bars by those the full calculation makes, leaving the vertical bars.
#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/barcommands/wall_bar_command_rules.h"
#include "plugins/durvane/barcommands/wall_bar_commands.h"
#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/tests/support_stub.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/wall_bar_generation.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace durvane {
namespace {

using testing::WallHost;

// Answers the scripted results in turn, then the fixed selection (status 0 when empty).
class SelectingEditor final : public korvath::testing::NullEditor {
public:
    std::vector<std::uint64_t> selection;
    std::deque<sys::PromptEntitysResult> script;
    std::vector<std::wstring> prompts;
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter) override {
        prompts.emplace_back(prompt);
        if (!script.empty()) {
            out = script.front();
            script.pop_front();
            return out;
        }
        return out = sys::PromptEntitysResult(selection.empty() ? 0 : 1, L"", 0, selection, {});
    }
};

// An engine that lays one C20 bar and one horizontal bar per segment and notes the reconnect
// distances and stamps it was given (of the whole vertical layout and of one segment's
// connection) and the label placements asked of it.
class RelayingEngine final : public WallBarGeneration {
public:
    std::vector<std::int32_t> distances;
    std::vector<int> stamps;
    int segmentCalls = 0;
    int labelCalls = 0;
    const std::vector<sys::PartitionEdge>* edgesGiven = nullptr;
    std::size_t edgeCount = 0;
    // With levels, each segment's horizontal bars: one per level along one path.
    std::vector<std::int32_t> levels;
    void ComputeSegmentRebar(WallSegmentLayout&, WallSegmentLayout&, std::int32_t, int&, CQiangGouJian&) override {
        ++segmentCalls;
    }
    void BuildVerticalBars(CQiangGouJian&, int stamp, std::int32_t distance, std::vector<WallSegmentLayout>& first,
                           std::vector<WallSegmentLayout>&, WallBarGroups& vertical, WallBarGroups&,
                           std::vector<VerticalSummary>&) override {
        distances.push_back(distance);
        stamps.push_back(stamp);
        for (std::size_t j = 0; j < first.size(); ++j) {
            auto bar = std::make_unique<CQiang_LiJin>();
            bar->spec = sys::GradeDiameter(3, 20);
            bar->points.resize(1);
            bar->points[0].bottom = sys::Point3d(500.0 + 1000.0 * double(j), 0, 0);
            vertical.emplace_back();
            vertical.back().push_back(std::move(bar));
        }
    }
    // The horizontal bars' recomputation connects each segment's records only for its extent.
    void ConnectSegmentVerticalBars(CQiangGouJian&, int stamp, int, std::int32_t distance, SegmentBarRange&,
                                    VerticalBarRecords&) override {
        distances.push_back(distance);
        stamps.push_back(stamp);
    }
    void BuildHorizontalLayout(CQiangGouJian&, std::vector<WallSegmentLayout>&, std::vector<WallSegmentLayout>&,
                               std::vector<HorizontalLayout>&) override {}
    void BuildHorizontalBars(CQiangGouJian& wall, const std::vector<VerticalSummary>&,
                             std::vector<WallSegmentLayout>& first, std::vector<WallSegmentLayout>&,
                             const std::vector<HorizontalLayout>&, const PartitionEdges* edges, const WallProfileList&,
                             const WallProfileList&, HorizontalBarGroups& out) override {
        edgesGiven = edges;
        edgeCount = edges != nullptr ? edges->size() : 0;
        for (std::size_t j = 0; j < first.size(); ++j) {
            out.emplace_back();
            if (levels.empty()) {
                out.back().push_back(std::make_unique<CQiang_SPGangJin>(wall.Handle(), 150));
                continue;
            }
            // One bar per level along the same path, as the layout gives them.
            for (std::int32_t level : levels) {
                auto bar = std::make_unique<CQiang_SPGangJin>(wall.Handle(), 150);
                bar->spec = sys::RebarSpacingSpec::FromText(L"C12@150");
                bar->runs.emplace_back(QiangBarPath{QiangBarVertex(0, 0, 0), QiangBarVertex(3000, 0, 0)},
                                       std::vector<std::int32_t>{level}, kRunSame);
                out.back().push_back(std::move(bar));
            }
        }
    }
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
    void PlaceHorizontalBarLabels(CQiangGouJian&, bool, bool) override { ++labelCalls; }
    void SplitBarIntoStockLengths(sys::GradeDiameter, CQiangGouJian&, std::vector<QiangBarJoint>&,
                                  const std::vector<QiangBarSegment>&, bool, std::int32_t,
                                  std::vector<std::int32_t>&) override {}
};

class WallBarCommands : public ::testing::Test {
protected:
    void SetUp() override { host.document.editor = &editor; }

    // A wall with one bar per joint kind given, each bar at its own plan point.
    std::uint64_t AddWall(const std::vector<std::uint8_t>& kinds, bool locked = false) {
        auto wall = std::make_unique<CQiangGouJian>();
        wall->thickness = 200;
        wall->rowCount = 2;
        wall->path = {WallPathVertex(sys::PolyVertex(sys::Point2d(0, 0), 0), 0, 0),
                      WallPathVertex(sys::PolyVertex(sys::Point2d(3000, 0), 0), 0, 0)};
        wall->locked = locked ? 1 : 0;
        CQiangGouJian* raw = wall.get();
        const std::uint64_t id = host.database.Put(std::move(wall), WallHost::kFloor);
        double x = 100;
        for (std::uint8_t kind : kinds) {
            auto bar = std::make_unique<CQiang_LiJin>();
            bar->spec = sys::GradeDiameter(3, 16);
            bar->jointKind = kind;
            bar->jointLength = 560;
            bar->points.resize(1);
            bar->points[0].bottom = sys::Point3d(x, 0, 0);
            x += 1000;
            raw->verticalBars.push_back(host.database.Put(std::move(bar), WallHost::kFloor));
        }
        return id;
    }
    CQiangGouJian& Wall(std::uint64_t id) { return *dynamic_cast<CQiangGouJian*>(host.database.GetObject(id)); }
    std::vector<const CQiang_LiJin*> Bars(std::uint64_t id) {
        std::vector<const CQiang_LiJin*> out;
        for (std::uint64_t bar : Wall(id).verticalBars)
            out.push_back(dynamic_cast<const CQiang_LiJin*>(host.database.GetObject(bar)));
        return out;
    }
    WallHost host;
    SelectingEditor editor;
};

TEST_F(WallBarCommands, RunThroughRebuildsTheBarsInOneTransactionAndLeavesLockedWalls) {
    const std::uint64_t open = AddWall({3, 7});
    {
        // A dowel piece listed first: it keeps its lap and is stored after the ordinary bars.
        auto dowel = std::make_unique<CQiang_LiJin>();
        dowel->spec = sys::GradeDiameter(3, 16);
        dowel->jointKind = 3;
        dowel->jointLength = 560;
        dowel->dowelDepth = 600;
        dowel->points.resize(1);
        dowel->points[0].bottom = sys::Point3d(2500, 0, -600);
        std::vector<std::uint64_t>& list = Wall(open).verticalBars;
        list.insert(list.begin(), host.database.Put(std::move(dowel), WallHost::kFloor));
    }
    const std::uint64_t locked = AddWall({3}, true);
    const std::vector<std::uint64_t> before = Wall(open).verticalBars;
    const std::uint64_t lockedBar = Wall(locked).verticalBars.front();
    editor.selection = {open, locked};
    CmdQiangLaTong();
    EXPECT_EQ(editor.prompts.front(), L"选择墙");
    EXPECT_EQ(host.database.commits, 1) << "one undo record for all walls";

    const std::vector<const CQiang_LiJin*> bars = Bars(open);
    ASSERT_EQ(bars.size(), 3u);
    for (const CQiang_LiJin* bar : bars) ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bars[2]->dowelDepth, 600) << "dowels after the ordinary bars";
    EXPECT_EQ(bars[2]->jointKind, 3) << "a dowel piece keeps its joint";
    EXPECT_EQ(bars[0]->jointKind, 0);
    EXPECT_EQ(bars[0]->jointLength, 0);
    EXPECT_EQ(bars[1]->jointKind, 7) << "a bar cut at an opening keeps its joint";
    EXPECT_EQ(bars[1]->jointLength, 560);
    for (std::uint64_t old : before) EXPECT_EQ(host.database.GetObject(old), nullptr) << "the old bars are erased";
    const auto& floorList = host.database.Floor(WallHost::kFloor).entities;
    for (std::uint64_t id : Wall(open).verticalBars)
        EXPECT_NE(std::find(floorList.begin(), floorList.end(), id), floorList.end()) << "listed on the floor";

    ASSERT_EQ(Wall(locked).verticalBars.size(), 1u);
    EXPECT_EQ(Wall(locked).verticalBars.front(), lockedBar);
    EXPECT_EQ(Bars(locked).front()->jointKind, 3) << "a locked wall keeps its joints";

    editor.selection.clear();
    CmdQiangLaTong();
    EXPECT_EQ(host.database.commits, 2) << "an empty selection still commits";
}

TEST_F(WallBarCommands, RunThroughMergesOneRecordCopiesAgain) {
    // Two equal lapped bars at two points: after the run the copies merge into one bar with
    // both points again.
    const std::uint64_t id = AddWall({3, 3});
    editor.selection = {id};
    CmdQiangLaTong();
    const std::vector<const CQiang_LiJin*> bars = Bars(id);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars.front()->points.size(), 2u);
    EXPECT_EQ(bars.front()->jointKind, 0);
}

TEST(ReconnectDistance, TheLabelBetweenItsBracketsIsTheDistance) {
    EXPECT_EQ(ReconnectDistanceOf(L"[30]"), 30);
    EXPECT_EQ(ReconnectDistanceOf(L"[45.9]"), 45) << "truncated";
    EXPECT_EQ(ReconnectDistanceOf(L"[abc]"), 0);
    EXPECT_EQ(ReconnectDistanceOf(L"[]"), 0);
    EXPECT_EQ(ReconnectDistanceOf(L"[1e300]"), 0) << "beyond an int";
}

TEST_F(WallBarCommands, ReconnectingLaysTheBarsAnewWithATypedDistanceUntilNoWallIsSelected) {
    ModuleWallSettings() = MakeDefaultWallSettings();
    RelayingEngine engine;
    SetWallBarGeneration(&engine);
    const std::uint64_t id = AddWall({3, 3});
    const std::uint64_t locked = AddWall({3}, true);
    const std::uint64_t lockedBar = Wall(locked).verticalBars.front();
    editor.script = {sys::PromptEntitysResult(1, L"", 0, {id, locked}, {}),
                     sys::PromptEntitysResult(2, L"45", 0, {id}, {}),
                     sys::PromptEntitysResult(1, L"", 0, {}, {})};
    CmdQiangChongLian();
    SetWallBarGeneration(nullptr);

    ASSERT_EQ(editor.prompts.size(), 3u);
    EXPECT_EQ(editor.prompts[0], L"选择重连的墙[30]") << "the setting's distance";
    EXPECT_EQ(editor.prompts[1], L"选择重连的墙[30]");
    EXPECT_EQ(editor.prompts[2], L"选择重连的墙[45]") << "the typed distance stays for the next prompt";
    EXPECT_EQ(engine.distances, (std::vector<std::int32_t>{30, 45})) << "the locked wall is not laid out";
    EXPECT_EQ(engine.segmentCalls, 2) << "one segment per pass";
    EXPECT_EQ(host.database.commits, 3) << "one transaction per pass";
    const std::vector<const CQiang_LiJin*> bars = Bars(id);
    ASSERT_EQ(bars.size(), 1u) << "the old bars replaced by the new ones";
    ASSERT_NE(bars.front(), nullptr);
    EXPECT_EQ(bars.front()->spec.Diameter(), 20);
    EXPECT_EQ(Wall(locked).verticalBars.front(), lockedBar);
}

TEST_F(WallBarCommands, RecomputingHorizontalBarsReplacesThemAndLeavesTheVerticalBars) {
    RelayingEngine engine;
    SetWallBarGeneration(&engine);
    const std::uint64_t id = AddWall({3});
    const std::uint64_t locked = AddWall({3}, true);
    const std::uint64_t oldHorizontal =
        host.database.Put(std::make_unique<CQiang_SPGangJin>(id, 200), WallHost::kFloor);
    Wall(id).horizontalBars.push_back(HorizontalBarEntry{oldHorizontal, {}, {}});
    Wall(locked).horizontalBars.push_back(HorizontalBarEntry{oldHorizontal, {}, {}});
    const std::vector<std::uint64_t> vertical = Wall(id).verticalBars;
    editor.script = {sys::PromptEntitysResult(1, L"", 0, {id, locked}, {}),
                     sys::PromptEntitysResult(1, L"", 0, {}, {})};
    CmdQiangSpJinReCal();
    SetWallBarGeneration(nullptr);

    ASSERT_EQ(editor.prompts.size(), 2u) << "prompted again until a selection holds no wall";
    EXPECT_EQ(editor.prompts[0], L"选择重算水平筋的墙");
    EXPECT_EQ(host.database.commits, 2) << "one transaction per pass, the empty one too";
    EXPECT_EQ(engine.distances, (std::vector<std::int32_t>{30})) << "30, not the setting; the locked wall left";
    EXPECT_EQ(engine.stamps, (std::vector<int>{0}));
    EXPECT_EQ(engine.labelCalls, 2) << "the dowels' labels, then the ordinary bars'";
    ASSERT_NE(engine.edgesGiven, nullptr) << "the document's list is handed on, also when it gives none";
    EXPECT_EQ(engine.edgeCount, 0u);
    EXPECT_EQ(Wall(id).verticalBars, vertical) << "the vertical bars stay";
    ASSERT_EQ(Wall(id).horizontalBars.size(), 1u);
    EXPECT_NE(Wall(id).horizontalBars[0].barId, oldHorizontal);
    const auto* made = dynamic_cast<const CQiang_SPGangJin*>(host.database.GetObject(Wall(id).horizontalBars[0].barId));
    ASSERT_NE(made, nullptr);
    const auto& floorList = host.database.Floor(WallHost::kFloor).entities;
    EXPECT_NE(std::find(floorList.begin(), floorList.end(), Wall(id).horizontalBars[0].barId), floorList.end());
    EXPECT_EQ(host.database.GetObject(oldHorizontal), nullptr) << "the old horizontal bar is erased";
    ASSERT_EQ(Wall(locked).horizontalBars.size(), 1u);
    EXPECT_EQ(Wall(locked).horizontalBars[0].barId, oldHorizontal) << "a locked wall keeps its list";
}

// The host's document answers the floor's erased flag (false) while it fills the list: the
// edges it gives reach the horizontal bars.
TEST_F(WallBarCommands, RecomputingHorizontalBarsHandsOnThePartitionEdgesTheDocumentGives) {
    RelayingEngine engine;
    SetWallBarGeneration(&engine);
    const std::uint64_t id = AddWall({3});
    host.document.partitionEdges = {{sys::Point2d(1000, -500), sys::Point2d(1000, 500), sys::Point2d(0, 1)}};
    editor.script = {sys::PromptEntitysResult(1, L"", 0, {id}, {}), sys::PromptEntitysResult(1, L"", 0, {}, {})};
    CmdQiangSpJinReCal();
    SetWallBarGeneration(nullptr);
    EXPECT_NE(engine.edgesGiven, nullptr);
    EXPECT_EQ(engine.edgeCount, 1u);
}

TEST_F(WallBarCommands, RecomputedHorizontalBarsOfOneRunAreMergedIntoOneBar) {
    RelayingEngine engine;
    engine.levels = {100, 300, 500};
    SetWallBarGeneration(&engine);
    const std::uint64_t id = AddWall({3});
    editor.script = {sys::PromptEntitysResult(1, L"", 0, {id}, {}), sys::PromptEntitysResult(1, L"", 0, {}, {})};
    CmdQiangSpJinReCal();
    SetWallBarGeneration(nullptr);
    ASSERT_EQ(Wall(id).horizontalBars.size(), 1u);
    const auto* made = dynamic_cast<const CQiang_SPGangJin*>(host.database.GetObject(Wall(id).horizontalBars[0].barId));
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->runs.size(), 1u);
    EXPECT_EQ(made->runs[0].levels, (std::vector<std::int32_t>{100, 300, 500}));
}

TEST_F(WallBarCommands, ACancelledReconnectionPromptChangesNothing) {
    const std::uint64_t id = AddWall({3});
    const std::vector<std::uint64_t> before = Wall(id).verticalBars;
    editor.script = {sys::PromptEntitysResult(-1, L"", 0, {id}, {})};
    CmdQiangChongLian();
    EXPECT_EQ(host.database.begun, 0);
    EXPECT_EQ(Wall(id).verticalBars, before);
}

// Bars at given bottom levels (one per level, 1000 apart), a dowel under the first one at
// the bar's bottom plus its offset, and the bar linked to a bar below.
TEST_F(WallBarCommands, StubHeightsTypedAsAPairMoveTheHighAndLowBarsAndMeetTheDowelBelow) {
    ModuleStubHeights() = StubHeights();
    const std::uint64_t id = AddWall({3, 3, 3});
    CQiangGouJian& wall = Wall(id);
    const std::vector<std::uint64_t> ids = wall.verticalBars;
    auto bar = [&](std::size_t i) { return dynamic_cast<CQiang_LiJin*>(host.database.GetObject(ids[i])); };
    bar(0)->points[0].bottom.z = 500; // the high level; the others stay at 0
    auto below = std::make_unique<CQiang_LiJin>();
    below->spec = sys::GradeDiameter(3, 16);
    below->points.resize(1);
    bar(0)->points[0].lowerLink = host.database.Put(std::move(below), WallHost::kFloor);
    bar(0)->points[0].offset = sys::Point2d(0, 50);
    auto dowel = std::make_unique<CQiang_LiJin>();
    dowel->spec = sys::GradeDiameter(3, 16);
    dowel->dowelDepth = 600;
    dowel->dowelStub = 750;
    dowel->points.resize(1);
    dowel->points[0].bottom = sys::Point3d(100, 55, -600); // 5 mm from the bar's bottom + offset
    wall.verticalBars.push_back(host.database.Put(std::move(dowel), WallHost::kFloor));

    editor.script = {sys::PromptEntitysResult(2, L"800,1600", 0, {}, {}),
                     sys::PromptEntitysResult(1, L"", 0, {id}, {})};
    CmdQiangModifyZC();
    ASSERT_EQ(editor.prompts.size(), 2u);
    EXPECT_EQ(editor.prompts[0], L"选择钢筋750,1500");
    EXPECT_EQ(editor.prompts[1], L"800,1600") << "the typed text is the next prompt";
    EXPECT_EQ(host.database.commits, 1);
    const std::vector<const CQiang_LiJin*> bars = Bars(id);
    std::vector<double> ordinary;
    const CQiang_LiJin* met = nullptr;
    for (const CQiang_LiJin* b : bars) {
        ASSERT_NE(b, nullptr);
        if (b->IsDowel()) met = b;
        else
            for (const QiangBarPoint& p : b->points) ordinary.push_back(p.bottom.z);
    }
    std::sort(ordinary.begin(), ordinary.end());
    EXPECT_EQ(ordinary, (std::vector<double>{800, 800, 1600}));
    ASSERT_NE(met, nullptr);
    EXPECT_EQ(met->dowelStub, 1600) << "the dowel takes the high stub";
    EXPECT_EQ(met->points[0].top.z, 1600) << "and reaches up to the bar";
    EXPECT_EQ(ModuleStubHeights().Prompt(), L"选择钢筋800,1600") << "kept for the next run";
}

TEST_F(WallBarCommands, StubHeightsMeetTheBarOfTheWallBelowWhenNoDowelOfTheirOwnIs) {
    ModuleStubHeights() = StubHeights();
    constexpr std::uint64_t kUpper = 200;
    host.database.AddFloor(kUpper, 3000);
    auto bar = [&](std::uint64_t id) { return dynamic_cast<CQiang_LiJin*>(host.database.GetObject(id)); };
    // Below: an open wall and a locked one under the same stretch, one bar each at x 100.
    const std::uint64_t lower = AddWall({1});
    const std::uint64_t lockedLower = AddWall({1}, true);
    Wall(lower).RebuildSegments(false, false);
    Wall(lockedLower).RebuildSegments(false, false);
    const std::uint64_t barBelow = Wall(lower).verticalBars.front();
    const std::uint64_t lockedBarBelow = Wall(lockedLower).verticalBars.front();
    bar(barBelow)->points[0].top.z = 0;
    // Above: one bar continuing the open wall's (3 mm off it through its crank), one the locked
    // wall's.
    const std::uint64_t upper = AddWall({3, 3});
    Wall(upper).SetBlockHandle(kUpper);
    auto& lowerList = host.database.Floor(WallHost::kFloor).entities;
    lowerList.erase(std::find(lowerList.begin(), lowerList.end(), upper));
    host.database.Floor(kUpper).entities.push_back(upper);
    Wall(upper).RebuildSegments(false, false);
    const std::vector<std::uint64_t> ids = Wall(upper).verticalBars;
    bar(ids[0])->points[0].lowerLink = barBelow;
    bar(ids[0])->points[0].top = sys::Point3d(92, 0, 0);
    bar(ids[0])->points[0].offset = sys::Point2d(5, 0);
    bar(ids[1])->points[0].bottom = sys::Point3d(100, 0, 0);
    bar(ids[1])->points[0].top = sys::Point3d(100, 0, 0);
    bar(ids[1])->points[0].lowerLink = lockedBarBelow;

    editor.script = {sys::PromptEntitysResult(1, L"", 0, {upper}, {})};
    CmdQiangModifyZC();
    EXPECT_EQ(host.database.commits, 2) << "the walls below, then the selected walls";
    ASSERT_EQ(Bars(lower).size(), 1u);
    ASSERT_NE(Bars(lower).front(), nullptr);
    EXPECT_DOUBLE_EQ(Bars(lower).front()->points[0].top.z, 1500) << "up to where the bar above now starts";
    EXPECT_EQ(Wall(lockedLower).verticalBars.front(), lockedBarBelow) << "a locked wall below is not used";
    EXPECT_DOUBLE_EQ(bar(lockedBarBelow)->points[0].top.z, 0);
}

TEST_F(WallBarCommands, AStubFormulaRaisesTheBottomsAndAFormulaThatFailsChangesNothing) {
    ModuleStubHeights() = StubHeights();
    const std::uint64_t id = AddWall({3});
    editor.script = {sys::PromptEntitysResult(2, L"H+100", 0, {}, {}),
                     sys::PromptEntitysResult(1, L"", 0, {id}, {})};
    CmdQiangModifyZC();
    ASSERT_EQ(Bars(id).size(), 1u);
    EXPECT_EQ(Bars(id).front()->points[0].bottom.z, 100) << "H is 0 above the wall bottom";
    EXPECT_EQ(ModuleStubHeights().low, 750) << "a formula leaves the numbers";

    editor.prompts.clear();
    editor.script = {sys::PromptEntitysResult(2, L"nosuch(", 0, {}, {}),
                     sys::PromptEntitysResult(1, L"", 0, {id}, {})};
    const int commits = host.database.commits;
    CmdQiangModifyZC();
    EXPECT_EQ(host.database.commits, commits) << "no transaction for a formula that fails";
    EXPECT_EQ(Bars(id).front()->points[0].bottom.z, 100);
}

// What a stored horizontal bar is: dowel or not, notation, runs with their paths and levels,
// the legs at both ends and the joints.
std::wstring Describe(const CQiang_SPGangJin& bar) {
    std::wstring out = bar.isDowel ? L"dowel " : L"bar ";
    wchar_t notation[32] = {};
    bar.spec.Format(notation, true);
    out += notation;
    for (const QiangBarRun& run : bar.runs) {
        out += L" run";
        for (const QiangBarVertex& v : run.path)
            out += L" (" + std::to_wstring(v.point.x) + L"," + std::to_wstring(v.point.y) + L")";
        out += L" levels";
        for (std::int32_t level : run.levels)
            out += L" " + std::to_wstring(level);
    }
    for (const QiangBarBend& b : bar.startBends)
        out += L" start " + std::to_wstring(b.length);
    for (const QiangBarBend& b : bar.endBends)
        out += L" end " + std::to_wstring(b.length);
    out += L" joints " + std::to_wstring(bar.joints.size());
    return out;
}

// One stored horizontal bar as drawn: dowel or not, its run's path, its levels in order, the legs
// at its two ends.
struct HorizontalBarShape {
    bool dowel;
    std::vector<sys::Point2d> path;
    std::vector<std::int32_t> levels;
    std::int32_t startLeg, endLeg;
};

// 水平筋重算 on an L of 3000 + 3000 (axis (0, 0), (3000, 0), (3000, 3000); 200 thick, covers
// 15, two rows of C12@200, 3000 storey) standing on a raft 600 deep under its bottom, after the
// full calculation and after the user set its 基础厚度 to 800. By hand, 22G101:
// - levels: the first bar 50 above the bottom, then every 200 while at most 3000 - 50: 50 ..
//   2850, 15 levels; the rest (2950 - 2850) / 200 = 0.5 is more than half a spacing, so one more
//   70 below the top, at 2930: 16 levels per row and leg;
// - in the raft: the vertical bars reach 600 - 150 (bottom cover) = 450, less than their Lae,
//   so the dowel depth is 150 + 450 = 600; below the 100 under the top A = 500 is shared at
//   most 500 apart and by at least two: step 250, levels -100 and -350; and the two
//   positioning bars 2 and 12 above the bottom;
// - the outer face's bars (row line 100 - 15 = 85 outside the axis) run on around the corner
//   through (3085, -85); the inner face's end at the corner 50 short of the far face with a
//   15 d = 180 leg; a free wall end stops 50 short of it with a 10 d = 120 leg. So the outer
//   bar runs (50, -85) - (3085, -85) - (3085, 2950), 3035 + 3035 = 6070 long; the inner bars
//   (50, 85) - (3050, 85) and (2915, -50) - (2915, 2950), 3000 each.
// Three runs of 16 ordinary levels (48 bars) and three of 4 in the raft (12 bars), as the full
// calculation stored them; the foundation thickness the user set stays.
TEST_F(WallBarCommands, RecomputedHorizontalBarsOfAnLAreTheFullCalculations) {
    auto made = std::make_unique<CQiangGouJian>();
    made->thickness = 200;
    made->innerCover = made->outerCover = 15;
    made->rowCount = 2;
    for (int r = 0; r < 2; ++r)
        made->rows[static_cast<std::size_t>(r)].horizontal = sys::RebarAltSpacingSpec::FromText(L"C12@200");
    for (const sys::Point2d p : {sys::Point2d(0, 0), sys::Point2d(3000, 0), sys::Point2d(3000, 3000)})
        made->path.emplace_back(sys::PolyVertex(p), 0, 0);
    made->RebuildSegments(false, false);
    const std::uint64_t id = host.database.Put(std::move(made), WallHost::kFloor);
    auto raft = std::make_unique<testing::SupportStub>("ZrdRaft", -1000, -1000, 4000, 4000);
    raft->levels = sys::Point3d(0, -600, -600);
    host.database.Put(std::move(raft), WallHost::kFloor);
    const auto stored = [&] {
        std::vector<std::wstring> out;
        for (const HorizontalBarEntry& e : Wall(id).horizontalBars)
            if (const auto* bar = dynamic_cast<const CQiang_SPGangJin*>(host.database.GetObject(e.barId)))
                out.push_back(Describe(*bar));
        return out;
    };
    Wall(id).ComputeRebar(&host.database, nullptr, nullptr, 77);
    const std::vector<std::wstring> full = stored();
    const std::vector<std::uint64_t> vertical = Wall(id).verticalBars;
    ASSERT_FALSE(vertical.empty());
    Wall(id).foundationThickness = 800;

    editor.script = {sys::PromptEntitysResult(1, L"", 0, {id}, {}),
                     sys::PromptEntitysResult(1, L"", 0, {}, {})};
    CmdQiangSpJinReCal();
    EXPECT_EQ(stored(), full);
    EXPECT_EQ(Wall(id).verticalBars, vertical);
    EXPECT_EQ(Wall(id).foundationThickness, 800);

    const std::vector<std::int32_t> ordinary = {50,   250,  450,  650,  850,  1050, 1250, 1450,
                                                1650, 1850, 2050, 2250, 2450, 2650, 2850, 2930};
    const std::vector<std::int32_t> inRaft = {-350, -100, 2, 12};
    const std::vector<sys::Point2d> outer = {{50, -85}, {3085, -85}, {3085, 2950}};
    const std::vector<sys::Point2d> innerFirst = {{50, 85}, {3050, 85}};
    const std::vector<sys::Point2d> innerSecond = {{2915, -50}, {2915, 2950}};
    const std::vector<HorizontalBarShape> want = {
        {false, outer, ordinary, 120, 120},       {true, outer, inRaft, 120, 120},
        {false, innerFirst, ordinary, 120, 180},  {true, innerFirst, inRaft, 120, 180},
        {false, innerSecond, ordinary, 180, 120}, {true, innerSecond, inRaft, 180, 120},
    };
    ASSERT_EQ(Wall(id).horizontalBars.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const auto* bar =
            dynamic_cast<const CQiang_SPGangJin*>(host.database.GetObject(Wall(id).horizontalBars[i].barId));
        ASSERT_NE(bar, nullptr) << i;
        EXPECT_EQ(bar->isDowel, want[i].dowel) << i;
        ASSERT_EQ(bar->runs.size(), 1u) << i;
        std::vector<sys::Point2d> path;
        for (const QiangBarVertex& v : bar->runs[0].path)
            path.push_back(v.point);
        EXPECT_EQ(path, want[i].path) << i;
        std::vector<std::int32_t> levels = bar->runs[0].levels;
        std::sort(levels.begin(), levels.end());
        EXPECT_EQ(levels, want[i].levels) << i;
        ASSERT_EQ(bar->startBends.size(), 1u) << i;
        ASSERT_EQ(bar->endBends.size(), 1u) << i;
        EXPECT_EQ(bar->startBends[0].length, want[i].startLeg) << i;
        EXPECT_EQ(bar->endBends[0].length, want[i].endLeg) << i;
        EXPECT_TRUE(bar->joints.empty()) << i << ": 6070 is within the 9000 stock";
    }
}

} // namespace
} // namespace durvane

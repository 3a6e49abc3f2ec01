// The bar commands over a database, driven by scripted prompts: 墙拉通 rebuilds the selected
// walls' vertical bars in one transaction, runs lap joints through and keeps kind 7.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/barcommands/wall_bar_commands.h"
#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace durvane {
namespace {

using testing::WallHost;

class SelectingEditor final : public korvath::testing::NullEditor {
public:
    std::vector<std::uint64_t> selection;
    std::vector<std::wstring> prompts;
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter) override {
        prompts.emplace_back(prompt);
        return out = sys::PromptEntitysResult(selection.empty() ? 0 : 1, L"", 0, selection, {});
    }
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
    const std::uint64_t locked = AddWall({3}, true);
    const std::vector<std::uint64_t> before = Wall(open).verticalBars;
    const std::uint64_t lockedBar = Wall(locked).verticalBars.front();
    editor.selection = {open, locked};
    CmdQiangLaTong();
    EXPECT_EQ(editor.prompts.front(), L"选择墙");
    EXPECT_EQ(host.database.commits, 1) << "one undo record for all walls";

    const std::vector<const CQiang_LiJin*> bars = Bars(open);
    ASSERT_EQ(bars.size(), 2u);
    for (const CQiang_LiJin* bar : bars) ASSERT_NE(bar, nullptr);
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

} // namespace
} // namespace durvane

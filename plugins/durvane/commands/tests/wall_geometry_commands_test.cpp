// The commands that rework placed walls, driven by scripted prompts: the path reversed (and
// reversed back), locked walls left alone, and a segment bent into a snapped arc.
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/commands/wall_geometry_commands.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace durvane {
namespace {

using testing::WallHost;

// The bulge describes the segment from this vertex to the next one; the second offset stays 0.
WallPathVertex V(double x, double y, float bulge = 0.0f, std::int32_t top = 0) {
    return WallPathVertex(sys::PolyVertex(sys::Point2d(x, y), bulge), top, 0);
}

// The arc of bulge 0.5 runs from (1000, 0) to (2000, 1000). Reversed, it starts at (2000, 1000),
// so the value moves to index 0 and becomes -0.5.
TEST(ReverseQiangVertices, ArcsKeepTheirSegmentWithTheSenseReversed) {
    const std::vector<WallPathVertex> path = {V(0, 0, 0, 10), V(1000, 0, 0.5f, 20), V(2000, 1000, 0, 30)};
    std::vector<WallPathVertex> reversed = path;
    ReverseQiangVertices(reversed);
    ASSERT_EQ(reversed.size(), 3u);
    EXPECT_EQ(reversed[0].point, sys::Point2d(2000, 1000));
    EXPECT_EQ(reversed[0].bulge, -0.5f);
    // A straight segment carries -0.0f after the negation, which compares equal to 0.0f.
    EXPECT_EQ(reversed[1].bulge, 0.0f);
    EXPECT_EQ(reversed[2].bulge, 0.0f);
    EXPECT_EQ(reversed[0].topOffset, 30) << "offsets stay with their vertex";
    ReverseQiangVertices(reversed);
    EXPECT_TRUE(reversed == path) << "twice gives the path back";
}

class ScriptedEditor final : public korvath::testing::NullEditor {
public:
    std::vector<std::uint64_t> selection;
    std::uint64_t picked = 0;
    sys::Point2d pickPoint;
    std::deque<sys::PromptPointResult> points;
    std::vector<std::wstring> prompts;

    // An empty selection is answered with status 0 and no ids.
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter) override {
        prompts.emplace_back(prompt);
        return out = sys::PromptEntitysResult(selection.empty() ? 0 : 1, L"", 0, selection, {});
    }
    // The scripted wall is not used up, so one setting answers several commands in a row until a
    // test changes it.
    sys::PromptEntityResult& GetEntity(sys::PromptEntityResult& out, const wchar_t* prompt, sys::PromptFilter) override {
        prompts.emplace_back(prompt);
        return out = sys::PromptEntityResult(picked != 0 ? 1 : 0, L"", 0, pickPoint.ToPoint3d(), picked);
    }
    // Points are used up in order; with none left, a default result stands for the cancelled
    // prompt. The jig is ignored.
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override {
        prompts.emplace_back(prompt);
        if (points.empty()) return out = sys::PromptPointResult();
        out = points.front();
        points.pop_front();
        return out;
    }
};

class WallCommands : public ::testing::Test {
protected:
    void SetUp() override { host.document.editor = &editor; }
    // The raw pointer is taken before the move empties wall. The segments have to be built here
    // because the arc command looks for the picked piece in their loops and would find nothing in
    // a wall without them.
    std::uint64_t AddWall(std::vector<WallPathVertex> path, bool locked = false) {
        auto wall = std::make_unique<CQiangGouJian>();
        wall->thickness = 200;
        wall->rowCount = 2;
        wall->path = std::move(path);
        wall->locked = locked ? 1 : 0;
        CQiangGouJian* raw = wall.get();
        const std::uint64_t id = host.database.Put(std::move(wall), WallHost::kFloor);
        raw->RebuildSegments(false, false);
        return id;
    }
    CQiangGouJian& Wall(std::uint64_t id) { return *dynamic_cast<CQiangGouJian*>(host.database.GetObject(id)); }
    WallHost host;
    ScriptedEditor editor;
};

TEST_F(WallCommands, TheSelectedWallsAreReversedAndLockedOnesKept) {
    const std::uint64_t open = AddWall({V(0, 0), V(3000, 0)});
    const std::uint64_t locked = AddWall({V(0, 1000), V(3000, 1000)}, true);
    editor.selection = {open, locked};
    CmdQiangNeiWaiDD();
    EXPECT_EQ(editor.prompts.front(), L"选择需要 调转内外 的墙");
    EXPECT_EQ(Wall(open).path.front().point, sys::Point2d(3000, 0));
    EXPECT_EQ(Wall(open).segments.size(), 1u);
    EXPECT_EQ(Wall(locked).path.front().point, sys::Point2d(0, 1000));
    EXPECT_EQ(host.database.commits, 1);
    editor.selection.clear();
    CmdQiangNeiWaiDD();
    EXPECT_EQ(host.database.commits, 2) << "an empty selection still commits";
}

TEST_F(WallCommands, APickedPieceIsBentIntoASnappedArc) {
    const std::uint64_t id = AddWall({V(0, 0), V(3000, 0)});
    editor.picked = id;
    editor.pickPoint = {1500, 0};
    // A sweep of 92 degrees from (0, 0) through the point to (3000, 0).
    const double b92 = std::tan(92.0 * std::numbers::pi / 720.0);
    // A bulge is the tangent of a quarter of the sweep, here tan(23°) = 0.424, and the arc's
    // height is the bulge times half the chord. The point therefore lies 1500 * 0.424 = 637 below
    // the chord, the side of a positive bulge.
    editor.points = {sys::PromptPointResult(1, L"", 0, {1500, -1500 * b92, 0}, {})};
    CmdQiangZhuanHu();
    EXPECT_EQ(editor.prompts.back(), L"指定弧度");
    const CQiangGouJian& wall = Wall(id);
    ASSERT_EQ(wall.path.size(), 2u) << "the segment's own vertices are the ends";
    // tan(pi / 8) belongs to a sweep of 90 degrees, so the 92 picked was snapped by 2.
    EXPECT_NEAR(wall.path[0].bulge, std::tan(std::numbers::pi / 8.0), 1e-6);
    EXPECT_EQ(host.database.commits, 1);

    // A cancelled arc, the arc picked at its middle, makes the piece straight again; a pick
    // outside the wall changes nothing.
    editor.pickPoint = {1500, -1500 * std::tan(std::numbers::pi / 8.0)};
    CmdQiangZhuanHu();
    EXPECT_EQ(Wall(id).path[0].bulge, 0.0f);
    editor.pickPoint = {1500, 5000};
    CmdQiangZhuanHu();
    // Bending, straightening and the missed pick each commit once.
    EXPECT_EQ(host.database.commits, 3);
    EXPECT_EQ(Wall(id).path.size(), 2u);
}

// Only a pick bends the wall: a typed text at "指定弧度", coordinates too, gives the bulge 0 as a
// cancel does, the piece straight, nothing said and the prompt not asked again.
TEST_F(WallCommands, ATypedArcPointMakesThePieceStraight) {
    const std::uint64_t id = AddWall({V(0, 0), V(3000, 0)});
    // The bulge is set after the segments were built, so their loops are still straight and the
    // pick at (1500, 0) hits. Starting from 0.5 also shows that the command writes the 0 and does
    // not just leave the old value.
    Wall(id).path[0].bulge = 0.5f;
    editor.picked = id;
    editor.pickPoint = {1500, 0};
    // As a pick this point would bend the wall, so a straight result shows that it was turned down
    // for being typed.
    editor.points = {sys::PromptPointResult(2, L"1500,-637", 0, {1500, -637, 0}, {})};
    CmdQiangZhuanHu();
    EXPECT_EQ(std::count(editor.prompts.begin(), editor.prompts.end(), L"指定弧度"), 1);
    EXPECT_TRUE(host.app.prompts.empty());
    ASSERT_EQ(Wall(id).path.size(), 2u);
    EXPECT_EQ(Wall(id).path[0].bulge, 0.0f);
    EXPECT_EQ(host.database.commits, 1);
}

} // namespace
} // namespace durvane

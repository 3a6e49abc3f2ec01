// Walls joined at the floor's columns (stub columns answering a rectangle): recognised pieces
// joined through a column, dropped inside one, pulled out of one; and the corner join of two
// picked walls, with its refusals.
#include <deque>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/commands/wall_column_joins.h"
#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"

namespace durvane {
namespace {

using testing::WallHost;

using Points = std::vector<sys::Point2d>;

// The wall gets straight vertices with zero offsets and is not rebuilt here, so a test that later
// finds its segments filled knows that the join rebuilt them.
std::unique_ptr<CQiangGouJian> MakeWall(const Points& points, const wchar_t* name = L"Q1") {
    auto wall = std::make_unique<CQiangGouJian>();
    wall->memberName = name;
    wall->thickness = 200;
    wall->rowCount = 2;
    for (const sys::Point2d& p : points) wall->path.emplace_back(sys::PolyVertex(p, 0.0f), 0, 0);
    return wall;
}

Points PathOf(const CQiangGouJian& wall) {
    Points out;
    for (const WallPathVertex& v : wall.path) out.push_back(v.point);
    return out;
}

class ColumnJoins : public ::testing::Test {
protected:
    // Takes two opposite corners, the lower values first. The joins collect the floor's columns
    // when they are called, so the columns must be in the database by then.
    void AddColumn(double x0, double y0, double x1, double y1) {
        host.database.Put(testing::Column(x0, y0, x1, y1), WallHost::kFloor);
    }
    WallHost host;
};

struct RecognisedCase {
    const char* what;
    std::vector<Points> pieces;
    std::vector<const wchar_t*> names;
    std::vector<Points> expected;
};

TEST_F(ColumnJoins, RecognisedPiecesAreJoinedDroppedAndPulledBack) {
    // An end at x = 1000 or x = 1400 on the axis y = 0 lies exactly on a face of this column. Its
    // outward probe of 2 lands inside and its inward one outside, so it is attached but not pulled
    // back.
    AddColumn(1000, -200, 1400, 200);
    // The depth of an end decides its case. At 999 the outward probe reaches 1001 and touches the
    // column. At 1050 both probes, 1052 and 1048, are inside, so the end moves back by 10 to 1040.
    // The wall from 1100 to 1300 has both ends in the same column and is dropped.
    const RecognisedCase cases[] = {
        {"two pieces ending in the column run through it", {{{0, 0}, {1000, 0}}, {{1400, 0}, {3000, 0}}},
         {L"Q1", L"Q1"}, {{{0, 0}, {3000, 0}}}},
        {"pieces of different names stay apart", {{{0, 0}, {1000, 0}}, {{1400, 0}, {3000, 0}}}, {L"Q1", L"Q2"},
         {{{0, 0}, {1000, 0}}, {{1400, 0}, {3000, 0}}}},
        {"a wall inside the column is dropped", {{{1100, 0}, {1300, 0}}, {{0, 500}, {900, 500}}}, {L"Q1", L"Q1"},
         {{{0, 500}, {900, 500}}}},
        {"an end 50 into the column is pulled back by 10", {{{0, 0}, {1050, 0}}}, {L"Q1"}, {{{0, 0}, {1040, 0}}}},
        {"an end 1 short still touches the column", {{{0, 0}, {999, 0}}, {{1401, 0}, {3000, 0}}}, {L"Q1", L"Q1"},
         {{{0, 0}, {3000, 0}}}},
        {"end to end gives a wall from i's start to c's start", {{{0, 0}, {1000, 0}}, {{2400, 0}, {1400, 0}}},
         {L"Q1", L"Q1"}, {{{0, 0}, {2400, 0}}}},
        {"start to start runs from c's end to i's end", {{{1000, 0}, {0, 0}}, {{1400, 0}, {3000, 0}}},
         {L"Q1", L"Q1"}, {{{3000, 0}, {0, 0}}}},
        {"pieces meeting at a column at an angle are not joined", {{{0, 0}, {1000, 0}}, {{1200, 200}, {1200, 2000}}},
         {L"Q1", L"Q1"}, {{{0, 0}, {1000, 0}}, {{1200, 200}, {1200, 2000}}}},
    };
    for (const RecognisedCase& c : cases) {
        std::vector<std::unique_ptr<CQiangGouJian>> walls;
        for (std::size_t k = 0; k < c.pieces.size(); ++k) walls.push_back(MakeWall(c.pieces[k], c.names[k]));
        JoinWallsAtColumns(walls);
        ASSERT_EQ(walls.size(), c.expected.size()) << c.what;
        for (std::size_t k = 0; k < walls.size(); ++k) {
            EXPECT_EQ(PathOf(*walls[k]), c.expected[k]) << c.what;
            EXPECT_FALSE(walls[k]->segments.empty()) << c.what << ": segments rebuilt";
        }
    }
}

// The order of the list matters. The wall from 2800 first refuses the piece ending at 1000, then
// takes the piece ending at 2400 and so reaches back to the first column. The refused piece is
// joined only because the search starts again after each join.
TEST_F(ColumnJoins, ThreePiecesThroughTwoColumnsBecomeOneWall) {
    AddColumn(1000, -200, 1400, 200);
    AddColumn(2400, -200, 2800, 200);
    std::vector<std::unique_ptr<CQiangGouJian>> walls;
    walls.push_back(MakeWall({{2800, 0}, {4000, 0}}));
    walls.push_back(MakeWall({{0, 0}, {1000, 0}}));
    walls.push_back(MakeWall({{1400, 0}, {2400, 0}}));
    JoinWallsAtColumns(walls);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(PathOf(*walls[0]), (Points{{0, 0}, {4000, 0}}));
}

// Wall a ends on the column's left face and b starts on its upper one. The lines y = 0 and x =
// 1200 cross at (1200, 0), which replaces both a's end and b's start, so four vertices become
// three.
TEST_F(ColumnJoins, CornerWallsBecomeOneWallWithACornerWhereTheirAxesCross) {
    AddColumn(1000, -200, 1400, 200);
    auto a = MakeWall({{0, 0}, {1000, 0}});
    auto b = MakeWall({{1200, 200}, {1200, 2000}});
    std::vector<CQiangGouJian*> walls = {a.get(), b.get()};
    CornerJoinWalls(walls);
    EXPECT_EQ(walls[0], a.get());
    EXPECT_EQ(walls[1], nullptr);
    EXPECT_EQ(PathOf(*a), (Points{{0, 0}, {1200, 0}, {1200, 2000}}));
}

TEST_F(ColumnJoins, ACornerJoinNeedsEqualNamesAndElevations) {
    AddColumn(1000, -200, 1400, 200);
    // Variant 0 differs in the name, 1 in the bottom offset and 2 in the top offset; each alone is
    // enough to refuse the join.
    for (int variant = 0; variant < 3; ++variant) {
        auto a = MakeWall({{0, 0}, {1000, 0}});
        auto b = MakeWall({{1200, 200}, {1200, 2000}}, variant == 0 ? L"Q2" : L"Q1");
        if (variant == 1) b->bottomOffset = -50;
        if (variant == 2) b->topOffset = 100;
        std::vector<CQiangGouJian*> walls = {a.get(), b.get()};
        CornerJoinWalls(walls);
        EXPECT_EQ(walls[1], b.get()) << variant;
        EXPECT_EQ(a->path.size(), 2u) << variant;
        EXPECT_FALSE(a->segments.empty()) << variant << ": segments rebuilt all the same";
    }
}

TEST_F(ColumnJoins, ParallelStartsInOneColumnAreNotJoinedAndNoOtherEndIsTried) {
    AddColumn(0, -200, 400, 200);
    AddColumn(1800, 300, 2400, 900);
    // The starts share the first column with parallel end lines; the ends share the second
    // with end lines that cross, which is not tried once the starts' case has decided.
    auto a = MakeWall({{400, 0}, {1000, 0}, {2000, 500}});
    auto b = MakeWall({{400, 100}, {1000, 100}, {2100, 400}});
    std::vector<CQiangGouJian*> walls = {a.get(), b.get()};
    CornerJoinWalls(walls);
    EXPECT_EQ(walls[1], b.get());
    // A join at the shared end column would have left 2 + 3 = 5 vertices.
    EXPECT_EQ(a->path.size(), 3u);
}

// The corner join has no tolerance for nearly parallel lines. b rises 10 over 1800, so followed
// back from (1200, 10) it reaches y = 0 at 1200 - 1800 = -600, behind a's own start at 0.
TEST_F(ColumnJoins, NearlyParallelEndLinesGiveAFarCorner) {
    AddColumn(1000, -200, 1400, 200);
    auto a = MakeWall({{0, 0}, {1000, 0}});
    auto b = MakeWall({{1200, 10}, {3000, 20}});
    std::vector<CQiangGouJian*> walls = {a.get(), b.get()};
    CornerJoinWalls(walls);
    ASSERT_EQ(walls[1], nullptr);
    ASSERT_EQ(a->path.size(), 3u);
    EXPECT_NEAR(a->path[1].point.x, -600.0, 1e-6);
    EXPECT_NEAR(a->path[1].point.y, 0.0, 1e-6);
}

class ScriptedPicks final : public korvath::testing::NullEditor {
public:
    std::deque<std::uint64_t> picks;
    std::vector<std::wstring> prompts;
    // Each call uses up one scripted id. With the queue empty the answer has status -1 and id 0,
    // which the command takes as a cancelled pick.
    sys::PromptEntityResult& GetEntity(sys::PromptEntityResult& out, const wchar_t* prompt, sys::PromptFilter) override {
        prompts.emplace_back(prompt);
        const std::uint64_t id = picks.empty() ? 0 : picks.front();
        if (!picks.empty()) picks.pop_front();
        return out = sys::PromptEntityResult(id != 0 ? 1 : -1, L"", 0, sys::Point3d(), id);
    }
};

class CornerCommand : public ColumnJoins {
protected:
    void SetUp() override {
        host.document.editor = &editor;
        AddColumn(1000, -200, 1400, 200);
    }
    // The returned id serves both to script a pick and to read the wall back after the command.
    std::uint64_t Put(const Points& points, bool locked = false) {
        auto wall = MakeWall(points);
        wall->locked = locked ? 1 : 0;
        return host.database.Put(std::move(wall), WallHost::kFloor);
    }
    // Null once the wall has been erased, which is how a test sees that it was absorbed.
    CQiangGouJian* Wall(std::uint64_t id) { return dynamic_cast<CQiangGouJian*>(host.database.GetObject(id)); }
    ScriptedPicks editor;
};

TEST_F(CornerCommand, TheSecondPickedWallIsErasedIntoTheFirst) {
    const std::uint64_t a = Put({{0, 0}, {1000, 0}});
    const std::uint64_t b = Put({{1200, 200}, {1200, 2000}});
    // The wall picked first survives, although the joined path begins with the other's vertices: b
    // starts at the column where a ends, so a's run is put in front and the corner replaces b's
    // start.
    editor.picks = {b, a};
    CmdQiangZJiao();
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择需要转角的墙1", L"选择需要转角的墙2"}));
    EXPECT_EQ(Wall(a), nullptr) << "the second pick is erased";
    ASSERT_NE(Wall(b), nullptr);
    EXPECT_EQ(PathOf(*Wall(b)), (Points{{0, 0}, {1200, 0}, {1200, 2000}}));
    EXPECT_EQ(host.database.commits, 1);
}

TEST_F(CornerCommand, RefusalsChangeNothing) {
    const std::uint64_t a = Put({{0, 0}, {1000, 0}});
    const std::uint64_t locked = Put({{1200, 200}, {1200, 2000}}, true);
    // A wall folded back into the column its start touches, picked twice: not joined with
    // itself, and not erased.
    const std::uint64_t folded = Put({{1400, 100}, {3000, 100}, {3000, 1000}, {1200, 150}});

    // The queue is empty at the second prompt, so the command returns before it opens a
    // transaction.
    editor.picks = {a};
    CmdQiangZJiao();
    EXPECT_EQ(host.database.commits, 0) << "a cancelled second pick ends the command";

    // The lock is looked at only inside the transaction, so this refusal still commits and raises
    // the count to 1.
    editor.picks = {a, locked};
    CmdQiangZJiao();
    EXPECT_EQ(host.database.commits, 1);
    EXPECT_EQ(Wall(a)->path.size(), 2u);
    ASSERT_NE(Wall(locked), nullptr);

    // Both ends touch the same column, but the start-with-start case comes first. It crosses the
    // line y = 100 with itself, finds no single point and refuses, so the later cases are not
    // reached.
    editor.picks = {folded, folded};
    CmdQiangZJiao();
    EXPECT_EQ(host.database.commits, 2);
    ASSERT_NE(Wall(folded), nullptr);
    EXPECT_EQ(Wall(folded)->path.size(), 4u);
    EXPECT_FALSE(Wall(folded)->segments.empty());
}

} // namespace
} // namespace durvane

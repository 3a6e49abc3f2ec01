// RAFTREBARJD and RAFTREBARSNO through a scripted editor: the angle from a picked edge (the
// closing one too) or from two points, F1 switching the mode, points too close changing
// nothing; the numbering prompt's typed direction letters and patterns.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/raft_rebar_numbering.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/entry/raft_rebar_commands.h"
#include "plugins/nostrel/entry/tests/member_command_host.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "plugins/nostrel/raft/zrd_raft.h"

namespace nostrel {
namespace {

using testing::Answer;

// Sent as the key of a scripted entity answer with status 3, which is how these tests press F1.
constexpr int kF1 = 0x70;

// Gives each test one raft in a scripted host and keeps the module-wide numbering state from
// leaking into the next test.
class RaftRebarCommands : public ::testing::Test {
protected:
    // The 6000 by 4000 raft is stored in the database and listed on the floor, so a scripted pick
    // can name it by id.
    RaftRebarCommands() {
        raft = testing::MakeRaft(testing::Rectangle(0, 0, 6000, 4000), 500);
        id = host.database.Store(raft.get());
        host.floor.entities.push_back(id);
        savedPattern = RaftNumberPattern();
    }
    // The pattern goes back to its saved text, while the direction is simply set to 0, whatever it
    // was before.
    ~RaftRebarCommands() override {
        RaftNumberPattern() = savedPattern;
        RaftNumberDirection() = 0;
    }
    // Queues one entity answer. Only status 1, a successful pick, carries the raft's id; another
    // status carries 0.
    void Pick(double x, double y, int status = 1, int key = 0) {
        editor.entities.emplace_back(status, nullptr, key, sys::Point3d(x, y, 0), status == 1 ? id : 0);
    }

    testing::StoringHost host;
    testing::ScriptedEditor editor;
    std::unique_ptr<ZrdRaft> raft;
    std::uint64_t id = 0;
    std::wstring savedPattern;
};

// The expected angles follow the outline's running direction: the bottom edge gives 0 and the top
// edge, run backwards, 180. The left edge goes from the last vertex down to the first, hence -90
// and not 90.
TEST_F(RaftRebarCommands, AnEdgePickedSetsTheAngleOfThatEdgeAndTheClosingEdgeRunsBackToTheFirstVertex) {
    struct Case {
        sys::Point2d at;
        int angle;
    };
    for (const Case c : {Case{{3000, 0}, 0}, Case{{6000, 2000}, 90}, Case{{3000, 4000}, 180}, Case{{0, 2000}, -90}}) {
        // No case expects 33, so a command that returned true without writing the angle would fail
        // here.
        raft->barAngle = 33;
        Pick(c.at.x, c.at.y);
        EXPECT_TRUE(RunRaftAngle(editor, host.database));
        EXPECT_EQ(raft->barAngle, c.angle) << c.at.x << "," << c.at.y;
    }
    // A pick off every edge changes nothing.
    Pick(3000, 2000);
    // The pick at (3000, 2000) is the middle of the raft, 2000 from the nearest edge, and the -90
    // of the last case must survive it.
    EXPECT_FALSE(RunRaftAngle(editor, host.database));
    EXPECT_EQ(raft->barAngle, -90);
    EXPECT_EQ(editor.prompts.front(), L"选择角度边线");
}

TEST_F(RaftRebarCommands, AfterF1TwoPointsSetTheAngleAndF1AgainGoesBackToEdges) {
    struct Case {
        sys::Point2d to;
        int angle;
    };
    // From (0, 0) to (-1000, -1) the direction is about -179.94 degrees. The expected -180 shows
    // rounding to the nearest degree, where cutting would give -179, and the sign is kept.
    for (const Case c : {Case{{1000, 1000}, 45}, Case{{-1000, -1}, -180}}) {
        // The answers are used in order: F1 leaves the edge prompt, the pick names the raft, and
        // the two points then give the direction.
        editor.entities.emplace_back(3, nullptr, kF1, sys::Point3d(), 0);
        Pick(100, 100);
        editor.points.push_back(Answer::Point(0, 0));
        editor.points.push_back(Answer::Point(c.to.x, c.to.y));
        EXPECT_TRUE(RunRaftAngle(editor, host.database));
        EXPECT_EQ(raft->barAngle, c.angle);
    }
    // The prompts are not cleared between the cases, so the first four belong to the 45 degree
    // run.
    EXPECT_EQ(editor.prompts[0], L"选择角度边线");
    EXPECT_EQ(editor.prompts[1], L"选择基础筏板或加筋");
    EXPECT_EQ(editor.prompts[2], L"指定起点");
    EXPECT_EQ(editor.prompts[3], L"指定终点");
    // Points under 1 mm apart change nothing.
    editor.entities.emplace_back(3, nullptr, kF1, sys::Point3d(), 0);
    Pick(100, 100);
    editor.points.push_back(Answer::Point(0, 0));
    // These points are about 0.71 apart. Taken as a direction they would give 45, so the kept -180
    // proves they were refused.
    editor.points.push_back(Answer::Point(0.5, 0.5));
    EXPECT_FALSE(RunRaftAngle(editor, host.database));
    EXPECT_EQ(raft->barAngle, -180);
    // F1 twice: the edge prompt again.
    editor.prompts.clear();
    editor.entities.emplace_back(3, nullptr, kF1, sys::Point3d(), 0);
    editor.entities.emplace_back(3, nullptr, kF1, sys::Point3d(), 0);
    Pick(3000, 0);
    EXPECT_TRUE(RunRaftAngle(editor, host.database));
    EXPECT_EQ(editor.prompts.back(), L"选择角度边线");
    // The pick on the bottom edge replaces the -180 left by the earlier run, which shows that it
    // was read as an edge again.
    EXPECT_EQ(raft->barAngle, 0);
}

// After F1 the two points are picks: a typed text, "x,y" too, ends the command with the bars'
// angle as it was.
TEST_F(RaftRebarCommands, TheTwoPointsAfterF1ArePicksAndATypedTextEndsTheCommand) {
    // The typed text answers the start point in the first pass and the end point in the second.
    for (const bool atStart : {true, false}) {
        editor.prompts.clear();
        editor.entities.emplace_back(3, nullptr, kF1, sys::Point3d(), 0);
        Pick(100, 100);
        if (!atStart) editor.points.push_back(Answer::Point(0, 0));
        editor.points.push_back(Answer::Typed(L"1000,1000"));
        // This point has to stay unread. If the text counted as a coordinate at the end prompt,
        // the angle would become 45; at the start prompt this point would be used up as the end,
        // which the size check below catches.
        editor.points.push_back(Answer::Point(1000, 1000));
        EXPECT_FALSE(RunRaftAngle(editor, host.database)) << atStart;
        EXPECT_EQ(raft->barAngle, 0) << atStart;
        EXPECT_EQ(editor.points.size(), 1u) << atStart;
        // Without this the unread point would answer the first point prompt of the next pass.
        editor.points.clear();
    }
    EXPECT_TRUE(host.app.prompts.empty() || host.app.prompts.back().find(L"不是坐标") == std::wstring::npos);
}

// Letters count in either case: "X5+#" gives direction 1 and pattern "5+#", while "y" alone gives
// 2 and keeps the pattern. "b3+" starts with no direction letter, so all of it becomes the pattern
// and the direction stays.
TEST(RaftNumberTyping, ALeadingDirectionLetterSetsTheDirectionAndTheRestThePattern) {
    struct Case {
        const wchar_t* typed;
        int direction;
        const wchar_t* pattern;
    };
    for (const Case c : {Case{L"X5+#", 1, L"5+#"}, Case{L"y", 2, L"1+#"}, Case{L"A", 0, L"1+#"},
                         Case{L"b3+", 7, L"b3+"}, Case{L"", 7, L"1+#"}}) {
        // 7 is none of the directions a letter sets (0, 1 or 2), so a case that still shows 7 left
        // the direction alone.
        int direction = 7;
        std::wstring pattern = L"1+#";
        ApplyNumberTyping(c.typed, direction, pattern);
        EXPECT_EQ(direction, c.direction) << c.typed;
        EXPECT_EQ(pattern, c.pattern) << c.typed;
    }
    EXPECT_EQ(NumberPrompt(0, L"1+#"), L"选择钢筋编号[XY向 1+#]");
    EXPECT_EQ(NumberPrompt(2, L"3+#"), L"选择钢筋编号[Y向 3+#]");
}

// Typing comes before picking in the same run: "a7+#" sets direction 0 and pattern "7+#", the
// picked bars get "7#", and the pattern moves on to "8+#" for the next object.
TEST_F(RaftRebarCommands, PickedRebarObjectsAreNumberedByThePatternTypedBeforeThem) {
    auto bars = std::make_unique<ZrdAddRebar>();
    bars->SetKindFromLayerCode(2);
    bars->barDir = sys::Point3d(1, 0, 0);
    bars->spreadDir = sys::Point3d(0, 1, 0);
    bars->lastStart = sys::Point3d(0, 1000, 0);
    bars->firstLength = bars->lastLength = 3000;
    bars->spec.AssignText(L"C12@200");
    const std::uint64_t barsId = host.database.Store(bars.get());
    RaftNumberPattern() = L"1+#";
    // Status 2 brings typed text and no objects; the status 1 answer after it brings the selected
    // ids.
    editor.entityLists.emplace_back(2, L"a7+#", 0, std::vector<std::uint64_t>{}, sys::Bound3d());
    editor.entityLists.emplace_back(1, nullptr, 0, std::vector<std::uint64_t>{barsId}, sys::Bound3d());
    EXPECT_EQ(RunRaftNumbering(editor, host.database), 1);
    EXPECT_EQ(bars->label, L"7#");
    // The advanced pattern is kept in the module state, so a later run would go on from 8.
    EXPECT_EQ(RaftNumberPattern(), L"8+#");
    EXPECT_EQ(editor.prompts[0], L"选择钢筋编号[XY向 1+#]");
    EXPECT_EQ(editor.prompts[1], L"选择钢筋编号[XY向 7+#]");
    // A cancelled selection numbers nothing.
    EXPECT_EQ(RunRaftNumbering(editor, host.database), 0);
}

} // namespace
} // namespace nostrel

// The rebar editor's dowel commands: "插筋" sets the picked dowels' length below the column
// bottom (with the Lae of what they stand on when the text names Lae), "非角直锚" ends the
// non-corner dowels straight over a deep enough foundation; each is one undo step.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/support_lookup.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/commands/bar_cap_rule.h"
#include "plugins/pellimor/rebar_editor/editor_command_values.h"
#include "plugins/pellimor/rebar_editor/elevation_commands.h"
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"
#include "plugins/pellimor/rebar_editor/tests/editor_fixture.h"
#include "plugins/pellimor/rebar_editor/view_gu_jin.h"
#include "plugins/pellimor/rebar_editor/view_right.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {
namespace {

// Runs the two dowel commands on a small project whose floors, columns, bars and raft are members
// of the fixture. A test first arranges the raft, column and floors, then calls Open, which builds
// a new editor and picks out view a, on the dowel, and view b, without one. The command is then
// applied, and its result is read from the views' bars, the undo masks and the grades last used
// for Lae. Support caches are cleared around every test, and again in the looped tests before each
// new editor.
class DowelCommands : public ::testing::Test, public testing::EditorProject {
protected:
    void SetUp() override {
        ClearSupportCaches();
        // The project puts the dowel's bottom at -600 but leaves its depth at the default. With
        // 600 the two agree, so a new bottom can be worked out as old bottom + old depth - new
        // depth.
        dowelA.barSet.dowelDepth = 600;
        raft.outlines = {testing::Square(-100, -100, 800)};
    }
    void TearDown() override { ClearSupportCaches(); }
    void Open() {
        // The old pointers came from the editor replaced on the next line. Reset, a view that is
        // not found fails the checks below instead of leaving a stale pointer.
        a = b = nullptr;
        editor = std::make_unique<Form_ZGangJin>(&column);
        editor->FillViews();
        for (View_Right* v : CollectBarPositionShapes(editor->rightView))
            (v->hasDowel ? a : b) = v;
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
    }
    // A raft under the column whose bottom lies depth below the floor's bottom (3000).
    void RaftOn(testing::ProjectFloor& on, std::uint64_t handle, double bottomLevel, double depth) {
        // The first value is the raft's top, the other two its underside: 3000 with depth 2000
        // gives 3000, 1000, 1000. There is one raft object, so a later call changes the raft
        // already stored, and the handle should be listed on a floor only once.
        raft.elevations = sys::Point3d(bottomLevel, bottomLevel - depth, bottomLevel - depth);
        project.document.database.Store(handle, &raft);
        on.entities.push_back(handle);
    }
    // Bar A and its dowel stand between the corners.
    void MoveAToTheMiddle() {
        // The new dot goes between (50, 50) and (550, 50), which stay as the corners. Dot, bar and
        // dowel must share the same point, and a second call would insert a second dot.
        column.sectionBarDots.emplace(column.sectionBarDots.begin() + 1, 300.f, 50.f, true, sys::GradeDiameter(3, 25));
        barA.runs[0].position = {300, 50};
        dowelA.runs[0].position = {300, 50};
    }
    static constexpr std::uint64_t kRaft = 0x601;
    testing::StubMember raft{"ZrdRaft"};
    std::unique_ptr<Form_ZGangJin> editor;
    View_Right* a = nullptr; // on its dowel
    View_Right* b = nullptr; // on the bar below
};

TEST_F(DowelCommands, ALengthByLaeTakesTheGradesOfTheMemberBelowAndTheStirrupFoundationFollows) {
    RaftOn(lowerFloor, kRaft, 0, 1000);
    // Set before Open, so that the column has a stirrup view. The fixture stores no object under
    // this handle.
    column.stirrupRebarIds = {0x9997};
    Open();
    View_GuJin* stirrups = editor->rightView.FindStirrupView();
    ASSERT_NE(stirrups, nullptr);
    // Cleared after Open, so the 1350 expected below can only come from the command.
    stirrups->foundationThickness = 0;
    const double bottom = column.section.bottomOffset;
    ApplyDowelLength(*editor, {a, b}, DowelTextOf(L"1.2*lae"));
    const CZhuJin_GangJin& dowel = *a->dowel.bar;
    EXPECT_EQ(dowel.barSet.dowelDepth, 1200) << "1.2 x 40 d of 25";
    EXPECT_DOUBLE_EQ(dowel.runs[0].bottom, bottom - 1200);
    EXPECT_EQ(project.document.lastLae.seismic, 2) << "the raft's grades";
    EXPECT_EQ(project.document.lastLae.concrete, 35);
    EXPECT_EQ(stirrups->foundationThickness, 1200 + 150) << "every dowel was picked";
    EXPECT_EQ(editor->undoMasks, (std::vector<int>{2}));

    editor->Undo();
    EXPECT_EQ(a->dowel.bar->barSet.dowelDepth, 600);
    EXPECT_DOUBLE_EQ(a->dowel.bar->runs[0].bottom, -600);
    EXPECT_EQ(editor->rightView.FindStirrupView()->foundationThickness, 0);
}

// Lae is 40 d whatever the grades are, so both cases give 40 x 25 = 1000 and only the recorded
// grades tell them apart.
TEST_F(DowelCommands, TheLaeIsTheColumnBelowsElseOfSeismicGrade4AndC30) {
    lowerColumn.seismicGrade = 1;
    lowerColumn.concreteGrade = 40;
    struct Case {
        bool columnBelow;
        int seismic, concrete;
    } cases[] = {{true, 1, 40}, {false, 4, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columnBelow);
        // The column below was the only entity on that floor, so nothing is left to take grades
        // from and the fallback 4 and 30 applies.
        if (!c.columnBelow) lowerFloor.entities.clear();
        // Without this the second case could be answered from the support found in the first.
        ClearSupportCaches();
        Open();
        ApplyDowelLength(*editor, {a}, L"LAE");
        EXPECT_EQ(a->dowel.bar->barSet.dowelDepth, 1000);
        EXPECT_EQ(project.document.lastLae.seismic, c.seismic);
        EXPECT_EQ(project.document.lastLae.concrete, c.concrete);
    }
}

TEST_F(DowelCommands, ANegativeTrialChangesNothingAndAPickWithoutEveryDowelLeavesTheFoundation) {
    column.stirrupRebarIds = {0x9997};
    Open();
    View_GuJin* stirrups = editor->rightView.FindStirrupView();
    ASSERT_NE(stirrups, nullptr);
    stirrups->foundationThickness = 0;
    ApplyDowelLength(*editor, {a}, L"-100");
    EXPECT_EQ(a->dowel.bar->barSet.dowelDepth, 600);
    EXPECT_TRUE(editor->undoMasks.empty()) << "no undo step";

    // Picking only B still records an undo step, although A's dowel and the foundation stay as
    // they were; the negative length above recorded none.
    ApplyDowelLength(*editor, {b}, L"800");
    EXPECT_EQ(a->dowel.bar->barSet.dowelDepth, 600) << "A was not picked";
    EXPECT_EQ(stirrups->foundationThickness, 0) << "not every dowel was picked";
    EXPECT_EQ(editor->undoMasks, (std::vector<int>{2}));
}

TEST_F(DowelCommands, AMiddleDowelOverADeepFoundationEndsStraightByTheNonCornerAnchorage) {
    MoveAToTheMiddle();
    // The raft is on the column's own floor here, with its top at the column bottom, 3000, and
    // 2000 deep, well over the 1150 needed.
    RaftOn(floor, kRaft, 3000, 2000);
    Open();
    NonCornerStraightAnchorage(*editor);
    const CZhuJin_GangJin& dowel = *a->dowel.bar;
    EXPECT_EQ(dowel.barSet.dowelBend, kEndStraight);
    EXPECT_EQ(dowel.barSet.dowelDepth, 1000) << "Lae = 40 d of 25";
    EXPECT_DOUBLE_EQ(dowel.runs[0].bottom, -600 + 600 - 1000);
    EXPECT_EQ(editor->undoMasks, (std::vector<int>{2}));

    editor->Undo();
    EXPECT_EQ(a->dowel.bar->barSet.dowelDepth, 600);
    EXPECT_DOUBLE_EQ(a->dowel.bar->runs[0].bottom, -600);
}

TEST_F(DowelCommands, ACornerDowelOrAShallowFoundationKeepsTheDowel) {
    struct Case {
        bool middle;
        // The order matters: the corner case comes first because the move to the middle is not
        // taken back, and the one case that changes the dowel comes last, so each case starts from
        // a depth of 600.
        double depth;
    } cases[] = {{false, 3000}, {true, 1150}, {true, 1151}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        if (c.middle && column.sectionBarDots.size() == 2) MoveAToTheMiddle();
        raft.elevations = sys::Point3d(3000, 3000 - c.depth, 3000 - c.depth);
        // The floor's last entity is the column until the raft is added, so the handle is listed
        // once; later cases change only the elevations.
        if (floor.entities.back() != kRaft) RaftOn(floor, kRaft, 3000, c.depth);
        ClearSupportCaches();
        Open();
        NonCornerStraightAnchorage(*editor);
        // The depth must exceed the limit: 1150 keeps the dowel at 600, 1151 makes it straight at
        // 1000.
        const bool changed = c.middle && c.depth > 1150; // Lae 1000 + the bottom cover 150
        EXPECT_EQ(a->dowel.bar->barSet.dowelDepth, changed ? 1000 : 600);
        EXPECT_EQ(a->dowel.bar->barSet.dowelBend == kEndStraight, changed);
    }
}

} // namespace
} // namespace pellimor

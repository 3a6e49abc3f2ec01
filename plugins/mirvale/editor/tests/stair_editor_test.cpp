/*
 * Drives the stair form through the calls its controls make and checks three places after each:
 * the flights on the canvas, the canvas's count of modifications, and the stair in the database.
 * Commands change the first two and can be undone; the stored stair changes only through a commit.
 * Closing ties them together, asking when modifications remain and committing on Yes. The last
 * test repeats this path through a real window and its messages.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "plugins/mirvale/editor/tests/stair_editor_fixture.h"
#include "plugins/mirvale/editor/cshape_lt_duan.h"
#include "plugins/mirvale/editor/form_lt_sj.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace mirvale {
namespace {

using namespace editortest;


TEST_F(StairEditorForm, RaisingTheCountFromTwoToFourAddsTD3AndTD4InOneUndoStep) {
    EXPECT_EQ(form.flightCountBox->Text(), L"2");
    form.SetFlightCount(L"4");
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"TD1", L"TD2", L"TD3", L"TD4"}));
    EXPECT_EQ(form.canvas.modifiedCount, 1);
    // Both added flights go with one undo, because the change from 2 to 4 was counted as one
    // modification and not as two.
    form.Undo();
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"TD1", L"TD2"}));
    EXPECT_EQ(form.canvas.modifiedCount, 0);
    form.Redo();
    EXPECT_EQ(Names().size(), 4u);
    EXPECT_EQ(form.canvas.modifiedCount, 1);
    // Lowering the count takes flights off the end: of TD1 to TD4 only TD1 stays.
    form.SetFlightCount(L"1");
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"TD1"}));
    EXPECT_EQ(db().stair->assemblies.size(), 2u) << "the stair is untouched until the commit";
}

TEST_F(StairEditorForm, AScissorStairCountsTwoShapesAsOneStepOfTheCount) {
    auto scissor = std::make_unique<CMirvale_JD>();
    scissor->SetHandle(kStair);
    scissor->SetBlockHandle(kFloor);
    scissor->width1 = scissor->width2 = 1200;
    // The assemblies are copied before the next line replaces the plain stair, which destroys it.
    scissor->assemblies = db().stair->assemblies;
    db().stair = std::move(scissor);
    // SetUp has already loaded the plain stair, so its shapes are removed before the scissor stair
    // is loaded.
    form.canvas.Clear();
    ASSERT_TRUE(form.LoadFromStair());
    // Two flights already make a count of 1, so typing 1 asks for no change and no command is
    // recorded.
    form.SetFlightCount(L"1");
    EXPECT_EQ(Names().size(), 2u) << "two shapes are one step of a scissor stair";
    EXPECT_EQ(form.canvas.modifiedCount, 0);
    // Going from 1 to 2 adds a whole pair, TD3 and TD4.
    form.SetFlightCount(L"2");
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"TD1", L"TD2", L"TD3", L"TD4"}));
}

// A scissor stair pairs its flights; a file whose pair lost a flight still opens with the whole
// count of pairs, int(3 x 0.5) = 1, and that count typed again is no change.
TEST_F(StairEditorForm, AScissorStairWithAnOddFlightShowsItsWholePairs) {
    auto scissor = std::make_unique<CMirvale_JD>();
    scissor->SetHandle(kStair);
    scissor->SetBlockHandle(kFloor);
    scissor->width1 = scissor->width2 = 1200;
    scissor->assemblies = db().stair->assemblies;
    // A copy of the first assembly makes three flights, one pair and a half.
    scissor->assemblies.push_back(db().stair->assemblies[0]);
    db().stair = std::move(scissor);
    form.canvas.Clear();
    ASSERT_TRUE(form.LoadFromStair());
    EXPECT_EQ(form.flightCountBox->Text(), L"1");
    // Feeds the shown text back as if typed. Were the count compared in flights, 1 against 3, this
    // would remove flights from a stair nobody edited.
    form.SetFlightCount(form.flightCountBox->Text().c_str());
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_EQ(form.canvas.modifiedCount, 0);
}

// The count is the whole number at the front of the box's text (at most 20 characters of it):
// 0, below or none changes nothing and the status bar stays empty, as does the current count.
// Only a count past 1000, whose flights would fill the memory, is refused on the status bar.
// The stair has two flights.
TEST_F(StairEditorForm, TheCountIsTheLeadingWholeNumberOfTheBox) {
    // `flights` is the number expected after typing into a stair of two. The row ending in 13 has
    // 21 characters: the first twenty read as 1, so one flight is left. For the same reason the
    // message for the long row of nines shows only twenty of them.
    const struct {
        const wchar_t* typed;
        std::size_t flights;
        const wchar_t* status;
    } cases[] = {
        {L"0", 2, L""},
        {L"-1", 2, L""},
        {L"x", 2, L""},
        {L"", 2, L""},
        {L"2", 2, L""},
        {L"2.6", 2, L""}, // 2, the current count
        {L"3x", 3, L""},
        {L" 4个", 4, L""},
        {L"00000000000000000001", 1, L""},
        {L"000000000000000000013", 1, L""}, // the 21st character is not read
        {L"1001", 2, L"梯段 1001 不在 1～1000 之间，请重新输入"},
        {L"99999999999999999999999", 2, L"梯段 99999999999999999999 不在 1～1000 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        // Adds the typed text to a failure's output, which tells the rows apart.
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        // Each row starts again from the two stored flights; nothing here commits, so the stair
        // itself stays the same.
        form.canvas.Clear();
        ASSERT_TRUE(form.LoadFromStair());
        form.SetFlightCount(c.typed);
        EXPECT_EQ(Names().size(), c.flights);
        EXPECT_EQ(form.statusText, c.status);
        EXPECT_EQ(form.canvas.modifiedCount, c.flights == 2 ? 0 : 1) << "only a change counts";
        // Cleared by hand so that the next row's expected 0 or 1 does not depend on this row.
        form.canvas.modifiedCount = 0;
    }
    EXPECT_TRUE(shown.empty()) << "no message box takes the typing away";
}

TEST_F(StairEditorForm, MirroringTwiceRestoresTheViewAndIsNoModification) {
    // Taken by value, so mirroring the flight cannot change what it is compared with.
    const sys::Point2d before = form.canvas.Flights()[1]->position;
    const int direction = form.canvas.Flights()[1]->direction;
    form.Mirror();
    EXPECT_EQ(form.mirrorSign, -1);
    EXPECT_EQ(form.canvas.Flights()[1]->direction, -direction);
    form.Mirror();
    EXPECT_EQ(form.canvas.Flights()[1]->position.x, before.x);
    EXPECT_EQ(form.canvas.Flights()[1]->direction, direction);
    // Mirroring changes the view only. With the count still 0, closing has nothing to ask about.
    EXPECT_EQ(form.canvas.modifiedCount, 0);
}

TEST_F(StairEditorForm, ClosingAsksOnlyAfterACommandAndYesCommitsTheFlights) {
    form.OnClosing(0);
    EXPECT_TRUE(shown.empty()) << "nothing edited, nothing asked";
    // The stair is loaded again because closing clears the canvas, and the count needs flights to
    // work on.
    ASSERT_TRUE(form.LoadFromStair());
    form.SetFlightCount(L"4");
    // `answer` is still IDYES from SetUp, so this close takes the saving path.
    form.OnClosing(0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"保存修改？");
    EXPECT_EQ(shown[0].caption, L"楼梯");
    EXPECT_EQ(db().committed, 1);
    // Stops the test here if the commit wrote fewer flights, since the next line reads index 3.
    ASSERT_EQ(db().stair->assemblies.size(), 4u);
    EXPECT_EQ(db().stair->assemblies[3].flight->name, L"TD4");
    EXPECT_TRUE(form.canvas.shapes.empty()) << "closing clears the canvas";
    EXPECT_EQ(form.canvas.modifiedCount, 0);
}

TEST_F(StairEditorForm, UndoingEveryCommandLeavesNothingToAsk) {
    form.SetFlightCount(L"3");
    // The undo brings the modification count back to 0, so closing treats the form as unedited
    // although a command was given.
    form.Undo();
    form.OnClosing(0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(db().committed, 0);
}

TEST_F(StairEditorForm, NoLeavesTheStairAsItWas) {
    form.SetFlightCount(L"4");
    answer = IDNO;
    form.OnClosing(0);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(db().committed, 0);
    EXPECT_EQ(db().stair->assemblies.size(), 2u);
}

TEST_F(StairEditorForm, AStairErasedMeanwhileGivesSaveFailedAndNeverReportsSuccess) {
    form.SetFlightCount(L"4");
    // The canvas still holds four flights, but the lookup of kStair now returns null, so the
    // commit has no stair to write to.
    db().stair.reset();
    EXPECT_FALSE(form.Commit());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"保存失败");
    EXPECT_EQ(shown[0].caption, L"楼梯");
}

TEST_F(StairEditorForm, AStairOnAnotherFloorIsNotWritten) {
    // The stair moves to floor 51 while the current floor stays 50. It can still be found by its
    // id, so only the floor tells the commit to refuse.
    db().stair->SetBlockHandle(kFloor + 1);
    EXPECT_FALSE(form.Commit());
    // at() throws on an empty list, so a missing message fails the test instead of reading past
    // the end.
    EXPECT_EQ(shown.at(0).text, L"保存失败");
    EXPECT_EQ(db().stair->assemblies.size(), 2u);
}

TEST_F(StairEditorForm, OnTheDisplayTheFormShowsAndTheComboSetsTheCount) {
    // The flights SetUp loaded are removed first, so the two counted below can only come from
    // opening the window.
    form.canvas.Clear();
    form.Open(kStair);
    ASSERT_NE(form.Hwnd(), nullptr);
    wchar_t caption[32] = {};
    GetWindowTextW(form.Hwnd(), caption, 32);
    EXPECT_EQ(std::wstring(caption), L"楼梯编辑");
    EXPECT_EQ(Names().size(), 2u) << "loaded when the window was made";
    // Goes through the combo's own change event, unlike the other tests, which call SetFlightCount
    // directly.
    form.flightCountBox->ChangeText(L"4");
    EXPECT_EQ(Names().size(), 4u);
    answer = IDYES;
    // SendMessage returns only after the window has handled the close, so the question and the
    // commit are done when the checks run.
    SendMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"保存修改？");
    EXPECT_EQ(db().stair->assemblies.size(), 4u);
}

} // namespace
} // namespace mirvale

// The rebar editing commands through the document with injected input: what each command
// hands to the member's own operation, the filters (locked members and members without the
// edit are never offered), the remembered texts and how typed text, Backspace and the
// options change them, the grouping of "SetNumber" and "RebarMerge", and the lock commands
// with their own undo record.
#include <string>
#include <vector>

#include "tolvek/sys/document/command/tests/edit_fixture.h"
#include "tolvek/sys/document/grip/grip_list.h"
#include "tolvek/sys/document/prompt/prompt_text.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace {

using namespace edittest;
using Owner = sys::ZrRebarOwner;
using sys::Point2d;

class RebarCommands : public EditTest {
protected:
    // Waits for an entity prompt; its prompt text as shown.
    std::wstring EntityPrompt() {
        sys::Tool_GetEntity* tool = WaitFor<sys::Tool_GetEntity>();
        if (!tool) {
            ADD_FAILURE() << "no entity prompt";
            return L"";
        }
        return tool->PromptText();
    }
    std::wstring PointPrompt() {
        sys::Tool_GetPoint* tool = WaitFor<sys::Tool_GetPoint>();
        if (!tool) {
            ADD_FAILURE() << "no point prompt";
            return L"";
        }
        return tool->PromptText();
    }
    // Picks the member whose mark starts at (x, y): a click on its line.
    void PickMember(double x, double y) { ClickModel(x + 20, y); }
    void End() { CancelPrompt(); }
    // The change notices the document was given so far (its query 17).
    std::uint64_t ChangeNotices() {
        std::uint64_t n = 0;
        document_->Query(17, &n);
        return n;
    }
};

TEST_F(RebarCommands, ExtendTakesTypedOrMeasuredLengthsAndHandsThemWithTheBox) {
    const std::uint64_t member = AddMember(-200, 100);
    document_->RunCommandByName("RebarExtend");
    EXPECT_EQ(PointPrompt().rfind(L"指定延伸距离：", 0), 0u);
    Type(L"250");
    EXPECT_EQ(EntityPrompt(), L"选择对象：250");
    PickMember(-200, 100);
    EXPECT_EQ(EntityPrompt(), L"选择对象：250") << "the prompt repeats";
    End();
    ASSERT_TRUE(WaitIdle());
    auto calls = MarkMember::TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "Extend");
    EXPECT_EQ(calls[0].member, member);
    EXPECT_EQ(calls[0].text, L"250");
    EXPECT_EQ(calls[0].box.min.x, -180.0) << "the single pick point";
    EXPECT_EQ(calls[0].box.max.x, -180.0);
    EXPECT_EQ(calls[0].box.min.y, 100.0);

    // Two points 721.1 apart in plan: 721.
    document_->RunCommandByName("RebarExtend");
    EXPECT_EQ(PointAnswer(-300, -200), L"指定延伸距离：250");
    EXPECT_EQ(PointAnswer(300, 200), L"指定第二点");
    EXPECT_EQ(EntityPrompt(), L"选择对象：721");
    End();
    ASSERT_TRUE(WaitIdle());

    // A cancelled first prompt keeps the length and still goes on to the selection.
    document_->RunCommandByName("RebarExtend");
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    ClickModel(0, 0, VK_RBUTTON);
    EXPECT_EQ(EntityPrompt(), L"选择对象：721");
    End();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(document_->GetInDatabase()->GetObject(member) != nullptr, true);
}

TEST_F(RebarCommands, ExtendEndsOnBackspaceAtTheSelectionAndKeepsTheTypedLength) {
    AddMember(-200, 100);
    document_->RunCommandByName("RebarExtend");
    PointPrompt();
    Key(VK_BACK); // the first prompt goes on to the selection whatever the answer
    const std::wstring first = EntityPrompt();
    EXPECT_EQ(first.rfind(L"选择对象：", 0), 0u);
    Type(L"480");
    EXPECT_EQ(EntityPrompt(), L"选择对象：480");
    Key(VK_BACK);
    ASSERT_TRUE(WaitIdle()) << "Backspace at the selection ends the command";
    EXPECT_TRUE(MarkMember::TakeCalls().empty());

    document_->RunCommandByName("RebarExtend");
    EXPECT_EQ(PointPrompt(), L"指定延伸距离：480");
    End();
    EXPECT_EQ(EntityPrompt(), L"选择对象：480");
    End();
    ASSERT_TRUE(WaitIdle());
}

// Typed texts as the two point commands read them, nothing said: at "指定延伸距离：" any typed
// text is the length as typed (coordinates too); at "指定第二点" anything but a pick keeps the
// length and goes on to the selection; at "指定打断点" a typed text is the command's text and
// only a pick is the break point.
TEST_F(RebarCommands, TypedTextsAreTheLengthAndTheBreakText) {
    const std::uint64_t member = AddMember(-200, 100);
    const std::size_t said = App().Prompts().size();
    struct Case {
        const wchar_t* typed;
        const wchar_t* selection; // the selection prompt that follows
    };
    const Case cases[] = {{L"-300,-200", L"选择对象：-300,-200"}, {L"1200.7", L"选择对象：1200.7"}};
    for (const Case& c : cases) {
        document_->RunCommandByName("RebarExtend");
        EXPECT_EQ(PointPrompt().rfind(L"指定延伸距离：", 0), 0u);
        Type(c.typed);
        EXPECT_EQ(EntityPrompt(), c.selection);
        End();
        ASSERT_TRUE(WaitIdle());
    }
    // A pick, then a typed text at the second point: the length stays as it was.
    document_->RunCommandByName("RebarExtend");
    EXPECT_EQ(PointAnswer(-300, -200), L"指定延伸距离：1200.7");
    EXPECT_EQ(PointPrompt(), L"指定第二点");
    Type(L"300,200");
    EXPECT_EQ(EntityPrompt(), L"选择对象：1200.7");
    End();
    ASSERT_TRUE(WaitIdle());

    // Break: "-180,100" is the command's text, not a point; the pick is the break point.
    document_->RunCommandByName("RebarCutof");
    Type(L"-180,100");
    EXPECT_EQ(PointPrompt(), L"指定打断点: -180,100");
    Type(L"2");
    EXPECT_EQ(PointPrompt(), L"指定打断点: 2");
    ClickModel(-170, 100);
    EXPECT_EQ(PointPrompt(), L"指定打断点: 2");
    End();
    ASSERT_TRUE(WaitIdle());
    const auto calls = MarkMember::TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "Break");
    EXPECT_EQ(calls[0].member, member);
    EXPECT_EQ(calls[0].point.x, -170.0);
    EXPECT_EQ(calls[0].point.y, 100.0);
    EXPECT_EQ(calls[0].text, L"2");
    EXPECT_EQ(App().Prompts().size(), said);
}

TEST_F(RebarCommands, LockedMembersAndMembersWithoutTheEditAreNotOffered) {
    const std::uint64_t locked = AddMember(-200, 100, 3, true);
    AddMember(-200, 200, 0, false, Owner::kEditExtend); // no explode
    document_->RunCommandByName("RebarExplode");
    EXPECT_EQ(EntityPrompt(), L"选择钢筋");
    PickMember(-200, 100);
    PickMember(-200, 200);
    EXPECT_EQ(EntityPrompt(), L"选择钢筋") << "nothing was picked";
    End();
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(MarkMember::TakeCalls().empty());

    // Unlocked, the member is offered; its lock comes back with undo.
    const int undos = UndoCount();
    document_->RunCommandByName("UnlockRebar");
    EXPECT_EQ(EntityPrompt(), L"选择构件");
    PickMember(-200, 100);
    End();
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(Stored<MarkMember>(locked)->locked);
    EXPECT_EQ(UndoCount(), undos + 1);

    document_->RunCommandByName("RebarExplode");
    Type(L"x");
    EXPECT_EQ(EntityPrompt(), L"选择钢筋: x");
    PickMember(-200, 100);
    ASSERT_TRUE(WaitIdle()) << "the first pick ends the command";
    auto calls = MarkMember::TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].member, locked);
    EXPECT_EQ(calls[0].text, L"x");

    ASSERT_TRUE(document_->Undo()); // the explode's commit
    ASSERT_TRUE(document_->Undo()); // the unlock
    EXPECT_TRUE(Stored<MarkMember>(locked)->locked);
}

// Nothing changed, nothing said: the change notice follows the undo record of a lock that
// changed something.
TEST_F(RebarCommands, LockingWhatIsLockedLeavesNoUndoRecordAndTellsNoChange) {
    const std::uint64_t member = AddMember(-200, 100, 0, true);
    const int undos = UndoCount();
    const std::uint64_t notices = ChangeNotices();
    document_->RunCommandByName("LockRebar");
    EXPECT_EQ(EntityPrompt(), L"选择构件");
    PickMember(-200, 100);
    End();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(UndoCount(), undos);
    EXPECT_TRUE(Stored<MarkMember>(member)->locked);
    EXPECT_EQ(ChangeNotices(), notices);

    document_->RunCommandByName("UnlockRebar");
    EXPECT_EQ(EntityPrompt(), L"选择构件");
    PickMember(-200, 100);
    End();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(UndoCount(), undos + 1);
    EXPECT_EQ(ChangeNotices(), notices + 1);
}

TEST_F(RebarCommands, CombinedJoinSwitchesDirectionAndRemembersItsLength) {
    const std::uint64_t member = AddMember(-200, 100);
    document_->RunCommandByName("RebarComJoin");
    const std::wstring first = EntityPrompt();
    EXPECT_EQ(first.rfind(L"选择钢筋[反向计算(R)]", 0), 0u) << "forward at the start of a run";
    Type(L" r ");
    EXPECT_EQ(EntityPrompt().rfind(L"选择钢筋[正向计算(L)]", 0), 0u);
    Type(L"12000");
    EXPECT_EQ(EntityPrompt(), L"选择钢筋[正向计算(L)]: 12000");
    PickMember(-200, 100);
    EXPECT_EQ(EntityPrompt(), L"选择钢筋[正向计算(L)]: 12000") << "the prompt repeats";
    End();
    ASSERT_TRUE(WaitIdle());
    auto calls = MarkMember::TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].member, member);
    EXPECT_TRUE(calls[0].reverse);
    EXPECT_EQ(calls[0].text, L"12000");

    document_->RunCommandByName("RebarComJoin");
    EXPECT_EQ(EntityPrompt(), L"选择钢筋[反向计算(R)]: 12000") << "the length stays, the direction does not";
    Key(VK_BACK);
    EXPECT_EQ(EntityPrompt(), L"选择钢筋[反向计算(R)]");
    PickMember(-200, 100);
    End();
    ASSERT_TRUE(WaitIdle());
    calls = MarkMember::TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].reverse);
    EXPECT_EQ(calls[0].text, L"<null>") << "an empty length is handed as null";
}

TEST_F(RebarCommands, SetNumberGroupsByClassAndCountsThePattern) {
    const std::uint64_t a1 = AddMember(-200, 100);
    const std::uint64_t a2 = AddMember(-200, 200);
    OtherMember other;
    other.data.at = Point3d(-200, 300, 0);
    other.edits = 0x1FF;
    const std::uint64_t b1 = AddObject(other);
    document_->RunCommandByName("SetNumber");
    EntityPrompt();
    Type(L" KL1++ ");
    EXPECT_EQ(EntityPrompt(), L"选择构件：KL1++");
    PickMember(-200, 300);
    PickMember(-200, 100);
    PickMember(-200, 200);
    ClickModel(500, 400, VK_RBUTTON); // ends the selection
    EXPECT_EQ(EntityPrompt(), L"选择构件：KL2++") << "the pattern counted up";
    Key(VK_DELETE);
    EXPECT_EQ(EntityPrompt(), L"选择构件：删除编号");
    PickMember(-200, 100);
    ClickModel(500, 400, VK_RBUTTON);
    EntityPrompt();
    End();
    ASSERT_TRUE(WaitIdle());
    const auto calls = MarkMember::TakeCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].member, b1) << "groups in the order of their first member";
    EXPECT_EQ(calls[0].others, std::vector<std::uint64_t>{b1});
    EXPECT_EQ(calls[0].text, L"KL1++");
    EXPECT_EQ(calls[1].member, a1);
    EXPECT_EQ(calls[1].others, (std::vector<std::uint64_t>{a1, a2}));
    EXPECT_EQ(calls[2].text, L"") << "the cleared pattern is passed empty";
}

TEST_F(RebarCommands, MergePassesOnlyMembersOfTheFirstOnesClass) {
    const std::uint64_t a1 = AddMember(-200, 100);
    OtherMember other;
    other.data.at = Point3d(-200, 200, 0);
    AddObject(other);
    const std::uint64_t a2 = AddMember(-200, 300);
    Mark plainMark;
    plainMark.data.at = Point3d(-200, 400, 0);
    AddObject(plainMark);
    document_->RunCommandByName("RebarMerge");
    EXPECT_EQ(EntityPrompt(), L"选择钢筋");
    // A box around everything (left to right: what lies wholly inside).
    ClickModel(-220, 430);
    ClickModel(-150, 80);
    ASSERT_TRUE(WaitIdle()) << "the first pick ends the command";
    const auto calls = MarkMember::TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "Merge");
    // Whichever of the two comes first opens for writing; only the other one of its class
    // is listed, not the member of the other class nor the mark.
    ASSERT_TRUE(calls[0].member == a1 || calls[0].member == a2);
    EXPECT_EQ(calls[0].others, std::vector<std::uint64_t>{calls[0].member == a1 ? a2 : a1});
    EXPECT_LT(calls[0].box.min.x, -200.0) << "the window that was dragged";
    EXPECT_GT(calls[0].box.max.y, 400.0);
}

TEST_F(RebarCommands, BreakPicksTheMemberUnderThePointWithTheTypedText) {
    const std::uint64_t member = AddMember(-200, 100);
    document_->RunCommandByName("RebarCutof");
    EXPECT_EQ(PointPrompt(), L"指定打断点");
    PointAnswer(-180, 100);
    EXPECT_EQ(PointPrompt(), L"指定打断点") << "the prompt repeats";
    Type(L"2");
    EXPECT_EQ(PointPrompt(), L"指定打断点: 2");
    PointAnswer(-170, 100);
    PointAnswer(300, -300); // nothing there
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    ClickModel(0, 0, VK_RBUTTON);
    ASSERT_TRUE(WaitIdle());
    const auto calls = MarkMember::TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].member, member);
    EXPECT_EQ(calls[0].point.x, -180.0);
    EXPECT_EQ(calls[0].text, L"<null>");
    EXPECT_EQ(calls[1].point.x, -170.0);
    EXPECT_EQ(calls[1].text, L"2");
}

TEST_F(RebarCommands, JoinAsksForASecondMemberOfTheFirstOnesClass) {
    const std::uint64_t a = AddMember(-200, 100);
    Mark notMember;
    notMember.data.at = Point3d(-200, 200, 0);
    AddObject(notMember);
    const std::uint64_t b = AddMember(-200, 300, 0, true); // locked: the second pick does not mind
    document_->RunCommandByName("RebarJoin");
    EXPECT_EQ(EntityPrompt(), L"选择钢筋");
    PickMember(-200, 100);
    EXPECT_EQ(EntityPrompt(), L"选择另一根钢筋");
    PickMember(-200, 200); // not of the class: keeps waiting
    PickMember(-200, 300);
    ASSERT_TRUE(WaitIdle());
    const auto calls = MarkMember::TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].member, a);
    EXPECT_EQ(calls[0].others, std::vector<std::uint64_t>{b});
}

TEST_F(RebarCommands, ALongEndTextIsCutWhereShownAndHandedOnWhole) {
    AddMember(-200, 100);
    document_->RunCommandByName("RebarSetEnd");
    EntityPrompt();
    const std::wstring text(255, L'7');
    Type(text);
    const std::wstring shown = EntityPrompt();
    EXPECT_EQ(shown.size(), 98u) << "a prompt buffer of 100 characters, shown without the \"^\"";
    EXPECT_EQ(shown.rfind(L"选择钢筋: 777", 0), 0u);
    PickMember(-200, 100);
    End();
    ASSERT_TRUE(WaitIdle());
    const auto calls = MarkMember::TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, text);
    // The remembered text is shown again by the next run: clear it for the other tests.
    document_->RunCommandByName("RebarSetEnd");
    EntityPrompt();
    Key(VK_BACK);
    EXPECT_EQ(EntityPrompt(), L"选择钢筋");
    End();
    ASSERT_TRUE(WaitIdle());
}

TEST_F(RebarCommands, AddGripHandsTheNewGripToTheViewToDrag) {
    const std::uint64_t member = AddMember(-200, 100);
    AddMember(-200, 200, 0, false, Owner::kEditExtend); // without the edit: not offered
    const Point2d square[4] = {{0, -300}, {300, -300}, {300, -100}, {0, -100}};
    sys::ZrMoldPolyline polyline(square, 4, 0, true);
    const std::uint64_t outline = AddObject(polyline);
    const int undos = UndoCount();

    document_->RunCommandByName("AddGrip");
    EXPECT_EQ(EntityPrompt(), L"选择构件");
    PickMember(-200, 200);
    PickMember(-200, 100);
    ASSERT_TRUE(WaitIdle());
    auto calls = MarkMember::TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].member, member);
    EXPECT_EQ(calls[0].point.x, -180.0);
    sys::GripList& grips = document_->Grips();
    EXPECT_TRUE(grips.IsLocked()) << "the drag waits for the next mouse movement";
    ASSERT_TRUE(grips.HasActive());
    EXPECT_EQ(grips.Active()->entityId, member);
    EXPECT_EQ(grips.Active()->grip->Index(), 7);
    EXPECT_EQ(UndoCount(), undos + 1);
    ClickModel(600, -440, VK_RBUTTON); // puts the drag down where it is

    // A formwork polyline gets a vertex where its outline was picked.
    document_->RunCommandByName("AddGrip");
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    ClickModel(150, -300); // on the first segment
    ASSERT_TRUE(WaitIdle());
    const auto* stored = Stored<sys::ZrMoldPolyline>(outline);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->Vertices().size(), 5u);
    EXPECT_EQ(stored->Vertices()[1].point.x, 150.0);
    EXPECT_EQ(stored->Vertices()[1].point.y, -300.0);
    ASSERT_TRUE(document_->Grips().HasActive());
    EXPECT_EQ(document_->Grips().Active()->entityId, outline);
    EXPECT_EQ(document_->Grips().Active()->grip->Index(), 2);
    ClickModel(600, -440, VK_RBUTTON);
}

} // namespace

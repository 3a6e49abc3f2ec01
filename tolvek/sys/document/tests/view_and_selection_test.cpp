// The document on the UI thread: the command table and its registration lock, tool
// installation, the view message codes, the selection with its erase and grips.
#include <cctype>
#include <string>

#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/document/tests/document_fixture.h"
#include "tolvek/sys/document/tool/tool_default.h"

namespace {

using namespace doctest;
using Registration = DocumentTest;
using Tools = DocumentTest;
using ViewMessages = DocumentTest;
using Selection = DocumentTest;

void CmdA() {}
void CmdB() {}
void HookA(sys::WorldDraw*, std::uint64_t) {}
void HookB(sys::WorldDraw*, std::uint64_t) {}

TEST_F(Registration, LockedRegistrationThrowsAndTheTableKeepsItsFirstEntries) {
    ASSERT_TRUE(sys::IsRegistrationLocked());
    try {
        sys::RegisterNamedCommand("DocTestLocked", &CmdA);
        ADD_FAILURE() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "已锁定");
    }
    EXPECT_FALSE(sys::DocumentA::RegisterCommand("DocTestLocked", &CmdA));
    EXPECT_EQ(sys::FindCommand("DocTestLocked"), nullptr);

    // The table lives as long as the program: a fresh name for every run of the test.
    static int run = 0;
    const std::string name = "DocTestOpen" + std::to_string(++run);
    std::string upper = name;
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    {
        sys::RegistrationOpenScope open;
        EXPECT_FALSE(sys::DocumentA::RegisterCommand("copy", &CmdA)); // a built-in name
        EXPECT_FALSE(sys::DocumentA::RegisterCommand("DocTestNull", nullptr));
        EXPECT_TRUE(sys::RegisterNamedCommand(name.c_str(), &CmdA));
        EXPECT_FALSE(sys::DocumentA::RegisterCommand(upper.c_str(), &CmdB));
    }
    EXPECT_TRUE(sys::IsRegistrationLocked());
    EXPECT_EQ(sys::FindCommand(upper.c_str()), &CmdA);

    // Every document registers the built-in commands; a second one keeps the first's.
    for (const sys::BuiltinCommand& command : sys::kBuiltinCommands)
        EXPECT_EQ(sys::FindCommand(command.name), command.function) << command.name;
    HWND other = CreateWindowExW(0, L"DocTestView", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                                 nullptr);
    { sys::DocumentA second(other); }
    DestroyWindow(other);
    EXPECT_EQ(sys::FindCommand("Copy"), &sys::__CopyEntities);
    EXPECT_TRUE(sys::IsRegistrationLocked());
}

// What an unloaded plug-in registered goes with it, and only that: a removal names the function
// it expects, so that a name another took stays that other's; hooks go one by one.
TEST_F(Registration, ACommandAndAHookAreRemovedOnlyAsTheyWereEntered) {
    {
        sys::RegistrationOpenScope open;
        ASSERT_TRUE(sys::RegisterNamedCommand("DocTestRemoved", &CmdA));
    }
    sys::RemoveCommandFunction("doctestremoved", &CmdB);
    EXPECT_EQ(sys::FindCommand("DocTestRemoved"), &CmdA) << "another's function: kept";
    sys::RemoveCommandFunction(nullptr, &CmdA);
    sys::RemoveCommandFunction("doctestremoved", &CmdA);
    EXPECT_EQ(sys::FindCommand("DocTestRemoved"), nullptr);
    {
        sys::RegistrationOpenScope open;
        EXPECT_TRUE(sys::RegisterNamedCommand("DocTestRemoved", &CmdB)) << "the name is free again";
    }
    EXPECT_EQ(sys::FindCommand("DocTestRemoved"), &CmdB);
    sys::RemoveCommandFunction("DocTestRemoved", &CmdB);

    const std::size_t hooks = sys::DrawHooks().size();
    sys::AddDrawHookFunction(&HookA);
    sys::AddDrawHookFunction(&HookB);
    sys::RemoveDrawHookFunction(&HookA);
    ASSERT_EQ(sys::DrawHooks().size(), hooks + 1);
    EXPECT_EQ(sys::DrawHooks().back(), &HookB);
    sys::RemoveDrawHookFunction(&HookB);
    EXPECT_EQ(sys::DrawHooks().size(), hooks);
}

// A tool the document owns (Cancel answers true), counting its deletions.
class OwnedTool : public TestPromptTool {
public:
    explicit OwnedTool(int* deletions) : TestPromptTool(nullptr), deletions_(deletions) {}
    ~OwnedTool() override { ++*deletions_; }
    bool Cancel() override { return true; }

private:
    int* deletions_;
};

TEST_F(Tools, InstallingCancelsTheOldToolAndDeletesOnlyOwnedOnes) {
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    TestPromptTool prompt(event);
    document_->SetTool(&prompt);
    EXPECT_EQ(document_->CurrentTool(), &prompt);
    EXPECT_EQ(prompt.activations.load(), 1);
    EXPECT_EQ(prompt.document, document_.get());

    // Installed again: cancelled (its Cancel answers false) and not deleted.
    document_->SetTool(&prompt);
    EXPECT_EQ(document_->CurrentTool(), &prompt);
    EXPECT_EQ(prompt.cancels.load(), 1);

    // View message 2 with 1: back to the default tool without cancelling the prompt's.
    document_->SendViewMessage(sys::kViewInstallTool, 1);
    EXPECT_EQ(document_->CurrentTool(), document_->DefaultTool());
    EXPECT_EQ(prompt.cancels.load(), 1);

    int deletions = 0;
    auto* owned = new OwnedTool(&deletions);
    document_->SetTool(owned);
    document_->SetTool(owned); // the tool being installed is never deleted
    EXPECT_EQ(deletions, 0);
    document_->SetTool(nullptr); // replaced: the document deletes what it owns
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(document_->CurrentTool(), document_->DefaultTool());
    CloseHandle(event);
}

TEST_F(ViewMessages, CodesAndResults) {
    // The code is the low byte: 0x103 is code 3; without the flag the record stays the
    // sender's.
    sys::SnapRecord record;
    record.kind = 5;
    EXPECT_EQ(document_->SendViewMessage(0x103, reinterpret_cast<LPARAM>(&record)), 1);
    EXPECT_EQ(document_->Snap().kind, 5);
    EXPECT_EQ(document_->SendViewMessage(sys::kViewNothing, 0), 0);
    EXPECT_EQ(document_->SendViewMessage(77, 0), 1);

    const sys::Point2d at(100.0, 200.0);
    EXPECT_EQ(document_->SendViewMessage(sys::kViewPlanAt, reinterpret_cast<LPARAM>(&at)), 1);
    EXPECT_EQ(document_->View()->matrix.m[3][0], -100.0);
    EXPECT_EQ(document_->View()->matrix.m[3][1], -200.0);
    EXPECT_EQ(document_->View()->scale, 1.5);

    // "DocumentA_Ivoke2" answers the function's result; the two numbers are registered.
    EXPECT_NE(sys::DocumentIvokeMessage(), sys::DocumentIvoke2Message());
    EXPECT_EQ(sys::DocumentIvokeMessage(), RegisterWindowMessageW(L"DocumentA_Ivoke"));
    auto twice = [](LPARAM v) -> LRESULT { return v * 2; };
    EXPECT_EQ(document_->CallOnViewThread(twice, 21), 42);
}

TEST_F(Selection, SelectEntitiesListsEachGivenHandleAndNotifies) {
    static std::vector<std::pair<int, int>> notes;
    notes.clear();
    document_->SetSelectionCallback([](int count, int flag) { notes.emplace_back(count, flag); });
    const std::uint64_t a = AddEntity(1.0);
    const std::uint64_t b = AddEntity(2.0);
    const std::uint64_t c = AddEntity(3.0);
    Entry(c)->flags |= sys::kEntryHidden;

    const std::uint64_t handles[] = {a, a, c, b};
    document_->SelectEntities(handles, 4);
    EXPECT_EQ(document_->Selection(), (std::vector<std::uint64_t>{a, a, b})); // floor order, hidden left out
    EXPECT_EQ(document_->SelectionColor(), 255);
    EXPECT_NE(Entry(a)->flags & sys::kEntrySelected, 0);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), std::make_pair(4, -1));
    EXPECT_EQ(document_->SelectedAt(2), b);
    EXPECT_EQ(document_->SelectedAt(3), 0u);
    EXPECT_EQ(document_->SelectedAt(-1), 0u);

    document_->KeepLastSelected();
    EXPECT_EQ(document_->Selection(), (std::vector<std::uint64_t>{b}));
    EXPECT_EQ(Entry(a)->flags & sys::kEntrySelected, 0);

    document_->ClearSelection(false);
    EXPECT_TRUE(document_->Selection().empty());
    EXPECT_EQ(Entry(b)->flags & sys::kEntrySelected, 0);
    EXPECT_EQ(notes.back(), std::make_pair(0, -1));
    EXPECT_EQ(document_->SelectionColor(), 0);
}

TEST_F(Selection, EraseOfTheSelectionIsOneUndoableChange) {
    sys::InDatabase* db = document_->GetInDatabase();
    const std::uint64_t a = AddEntity(1.0);
    const std::uint64_t b = AddEntity(2.0);
    const int undoBefore = db->UndoRecords().Count();
    const std::uint64_t handles[] = {a, b};
    document_->SelectEntities(handles, 2);

    document_->ClearSelection(true);
    EXPECT_EQ(db->GetObject(a), nullptr);
    EXPECT_EQ(db->GetObject(b), nullptr);
    EXPECT_EQ(db->UndoRecords().Count(), undoBefore + 1);
    EXPECT_EQ(static_cast<TestEntity*>(db->Lookup(a))->events.back(), 2);

    EXPECT_TRUE(document_->Undo());
    EXPECT_NE(db->GetObject(a), nullptr);
    EXPECT_NE(db->GetObject(b), nullptr);
}

TEST_F(Selection, GripsOfTheSelection) {
    const struct {
        std::vector<int> grips; // per selected entity
        std::size_t shown;
    } cases[] = {{{40, 40, 40}, 0}, {{150}, 150}, {{30, 30}, 60}, {{50, 51}, 0}, {{}, 0}};
    for (const auto& c : cases) {
        std::vector<std::uint64_t> handles;
        for (int n : c.grips)
            handles.push_back(AddEntity(1.0, n));
        document_->ClearSelection(false);
        if (!handles.empty())
            document_->SelectEntities(handles.data(), static_cast<int>(handles.size()));
        document_->CollectGrips();
        EXPECT_EQ(document_->Grips().Count(), c.shown) << c.grips.size() << " entities";
    }
    // Installing a tool clears them, except while a command's drag has locked the list.
    const std::uint64_t one = AddEntity(1.0, 10);
    document_->SelectEntities(&one, 1);
    document_->CollectGrips();
    document_->Grips().SetLocked(true);
    document_->SetTool(nullptr);
    EXPECT_EQ(document_->Grips().Count(), 10u);
    document_->Grips().SetLocked(false);
    document_->SetTool(nullptr);
    EXPECT_EQ(document_->Grips().Count(), 0u);
}

TEST_F(Selection, HiddenEntitiesAreShownAgainWhenTheSetIsReplaced) {
    const std::uint64_t a = AddEntity(1.0);
    const std::uint64_t b = AddEntity(2.0);
    sys::InDatabase* db = document_->GetInDatabase();
    std::vector<sys::Entity*> list{static_cast<sys::Entity*>(db->GetObject(a))};
    document_->SetHiddenEntities(&list);
    EXPECT_NE(Entry(a)->flags & sys::kEntryHidden, 0);
    list = {static_cast<sys::Entity*>(db->GetObject(b))};
    document_->SetHiddenEntities(&list);
    EXPECT_EQ(Entry(a)->flags & sys::kEntryHidden, 0);
    EXPECT_NE(Entry(b)->flags & sys::kEntryHidden, 0);
    document_->SetHiddenEntities(nullptr);
    EXPECT_EQ(Entry(b)->flags & sys::kEntryHidden, 0);
    EXPECT_TRUE(document_->HiddenEntities().empty());
}

} // namespace

// What the command runner and undo refuse: starting a command in the rebar view and in the
// whole-building views (a repeat is never refused), and undo and redo while the typing box
// is shown.
#include <string>
#include <vector>

#include "tolvek/sys/document/tests/document_fixture.h"
#include "tolvek/sys/pick/display_mode.h"

namespace {

using namespace doctest;
using CommandThread = DocumentTest;

sys::DocumentA& Doc() { return *DocumentTest::CurrentDocument(); }

bool Idle(sys::DocumentA& doc) { return !doc.IsCommandRunning(); }

struct Box {
    std::wstring text;
    std::wstring caption;
    UINT type;
};

// The message boxes shown (on the UI thread), each answered OK at once; the display mode
// is the whole program's and goes back to the plan view.
class RefusalScope {
public:
    RefusalScope() {
        Boxes().clear();
        PlatformSetMessageBoxHook(&Record, nullptr);
    }
    ~RefusalScope() {
        PlatformSetMessageBoxHook(nullptr, nullptr);
        sys::StoreDisplayMode(sys::kDisplayFloor);
    }
    RefusalScope(const RefusalScope&) = delete;
    RefusalScope& operator=(const RefusalScope&) = delete;

    static std::vector<Box>& Boxes() {
        static std::vector<Box> boxes;
        return boxes;
    }

private:
    static int CALLBACK Record(void*, HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
        Boxes().push_back({text ? text : L"", caption ? caption : L"", type});
        return IDOK;
    }
};

std::atomic<int> g_promptStarts{0};
std::atomic<int> g_lastStatus{-2};
void CmdWaitsInAPrompt() {
    ++g_promptStarts;
    g_lastStatus = TestPrompt(Doc());
}

std::atomic<int> g_otherRuns{0};
void CmdOther() { ++g_otherRuns; }

std::atomic<int> g_callbacks{0};
void Callback() { ++g_callbacks; }

TEST_F(CommandThread, RefusedInTheRebarAndWholeBuildingViewsButARepeatIsNot) {
    RefusalScope boxes;
    Register("DocTestRefusedOther", &CmdOther);
    g_promptStarts = 0;
    g_lastStatus = -2;
    g_otherRuns = 0;
    g_callbacks = 0;
    document_->RunCommand(&CmdWaitsInAPrompt);
    ASSERT_TRUE(PumpUntil([&] { return CurrentPromptTool() != nullptr; }));
    sys::ToolBase* const waiting = document_->CurrentTool();

    struct Case {
        int mode;
        const wchar_t* text;
    };
    const Case cases[] = {
        {sys::kDisplayRebar, L"请先关闭钢筋！"},
        {sys::kDisplayBuilding, L"请先关闭整栋显示！"},
        {sys::kDisplayAllBuildings, L"请先关闭整栋显示！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        sys::StoreDisplayMode(c.mode);
        RefusalScope::Boxes().clear();
        // Every way of starting a command with a function.
        document_->RunCommand(&CmdOther);
        document_->RunCommandThen(&CmdOther, &Callback);
        document_->RunCommandByName("doctestrefusedother");
        ASSERT_EQ(RefusalScope::Boxes().size(), 3u);
        for (const Box& box : RefusalScope::Boxes()) {
            EXPECT_EQ(box.text, c.text);
            EXPECT_EQ(box.caption, L"操作");
            EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONWARNING));
        }
        // Refused before anything is stopped: the command in its prompt goes on waiting and
        // stays the one a repeat runs.
        EXPECT_EQ(document_->CurrentTool(), waiting);
        EXPECT_EQ(g_lastStatus.load(), -2);
        EXPECT_EQ(document_->CurrentCommand(), &CmdWaitsInAPrompt);
    }
    PumpFor(20);
    EXPECT_EQ(g_otherRuns.load(), 0);

    // A repeat in the rebar view is not refused: the waiting command is ended and runs again.
    sys::StoreDisplayMode(sys::kDisplayRebar);
    RefusalScope::Boxes().clear();
    document_->RunCommand(nullptr);
    EXPECT_EQ(g_lastStatus.load(), 0) << "the prompt of the first run was cancelled";
    ASSERT_TRUE(PumpUntil([&] { return g_promptStarts == 2 && CurrentPromptTool() != nullptr; }));
    EXPECT_TRUE(RefusalScope::Boxes().empty());

    // The floor in 3D refuses nothing; the refused callback never runs, not even after this.
    sys::StoreDisplayMode(sys::kDisplayFloor3d);
    document_->RunCommand(&CmdOther);
    ASSERT_TRUE(PumpUntil([&] { return g_otherRuns == 1 && Idle(*document_); }));
    PumpFor(20);
    EXPECT_TRUE(RefusalScope::Boxes().empty());
    EXPECT_EQ(g_callbacks.load(), 0);
}

TEST_F(CommandThread, UndoAndRedoRefusedWhileTheTypingBoxIsShown) {
    sys::InDatabase* db = document_->GetInDatabase();
    const std::uint64_t entity = AddEntity(1.0);
    // A command waits for a point and the user has begun to type a value.
    g_lastStatus = -2;
    document_->RunCommand(&CmdWaitsInAPrompt);
    ASSERT_TRUE(PumpUntil([&] { return CurrentPromptTool() != nullptr; }));
    sys::ToolBase* const waiting = document_->CurrentTool();
    document_->OnChar(L'1');
    ASSERT_TRUE(document_->IsTyping());

    EXPECT_FALSE(document_->Undo());
    EXPECT_FALSE(document_->Redo());
    EXPECT_NE(db->GetObject(entity), nullptr);
    EXPECT_EQ(db->UndoRecords().Count(), 1);
    // Nothing else moved: the typing and the prompt go on.
    EXPECT_TRUE(document_->IsTyping());
    EXPECT_EQ(document_->CurrentTool(), waiting);
    EXPECT_EQ(g_lastStatus.load(), -2);

    // Escape drops the typing; undo works again (and ends the prompt with the default tool).
    document_->OnKeyDown(VK_ESCAPE);
    ASSERT_FALSE(document_->IsTyping());
    EXPECT_TRUE(document_->Undo());
    EXPECT_EQ(db->GetObject(entity), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Idle(*document_); }));

    // The same for redo, with nothing running.
    document_->OnChar(L'2');
    ASSERT_TRUE(document_->IsTyping());
    EXPECT_FALSE(document_->Redo());
    EXPECT_EQ(db->GetObject(entity), nullptr);
    EXPECT_EQ(db->RedoRecords().Count(), 1);
    document_->OnKeyDown(VK_ESCAPE);
    EXPECT_TRUE(document_->Redo());
    EXPECT_NE(db->GetObject(entity), nullptr);
}

} // namespace

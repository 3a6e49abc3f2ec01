// The frame's ribbon commands: without a project they do nothing (closing the rebar view
// works anyway, the snap switch flips); with a project the layer chooser sets the current
// layer, the floor overlays toggle as the buttons say, the drawing sheet shows and hides;
// closing with a project and a loaded plug-in asks to save and Cancel keeps the frame, as
// does a save that fails.
#include <filesystem>
#include <fstream>

#include "host/frame/member_commands.h"
#include "host/frame/tests/main_frame_fixture.h"
#include "host/print/cover_design.h"
#include "host/print/print_table_form.h"
#include "host/project/property_pane.h"
#include "host/quantity/table_view_pane.h"
#include "host/shell/app_f.h"
#include "host/view/cad_view.h"
#include "tolvek/sys/builtin/zr_circle.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"

using namespace hostframetest;

namespace {

class RecordingCmdUI : public CCmdUI {
public:
    explicit RecordingCmdUI(UINT id) { m_nID = id; }
    void SetCheck(int nCheck) override { check = nCheck; }
    void Enable(BOOL) override {}
    void SetText(LPCWSTR) override {}
    int check = -1;
};

int CheckOf(CMainFrame* frame, UINT id) {
    RecordingCmdUI ui(id);
    frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    return ui.check;
}

void Command(CMainFrame* frame, UINT id) { SendMessageW(frame->GetSafeHwnd(), WM_COMMAND, id, 0); }

} // namespace

class MainFrameCommandsTest : public MainFrameTest {
protected:
    // A project's document on the frame's view, as opening a project leaves it.
    void OpenDocument() {
        view_ = dynamic_cast<CADView*>(Frame()->GetActiveView());
        ASSERT_NE(view_, nullptr);
        view_->SetDocument(std::make_unique<sys::DocumentA>(view_->GetSafeHwnd()));
        theAppF.document = view_->Document();
        ASSERT_NE(theAppF.document, nullptr);
    }
    void CloseDocument() {
        theAppF.document = nullptr;
        if (view_) view_->SetDocument(nullptr);
    }
    void TearDown() override {
        if (Frame()) CloseDocument();
        MainFrameTest::TearDown();
    }
    // A circle on the current floor; its handle.
    std::uint64_t AddCircle(double radius) {
        sys::InDatabase* database = theAppF.document->GetInDatabase();
        sys::ZrCircle circle(sys::Point2d(0, 0), radius);
        sys::Transaction* transaction = database->BeginTransaction();
        const std::uint64_t handle = transaction->AddObject(&circle);
        Floor()->AppendEntity(&circle);
        transaction->Commit();
        return handle;
    }
    // Runs the command and waits (bounded) for its command function to end.
    bool RunToEnd(UINT id) {
        Command(Frame(), id);
        for (int i = 0; i < 1000; ++i) {
            Pump();
            if (!theAppF.document->IsCommandRunning()) return true;
            Sleep(10);
        }
        return false;
    }
    std::int32_t FlagsOf(std::uint64_t handle) {
        sys::EntityTable* entry = Floor()->FindEntry(handle);
        return entry ? entry->flags : -1;
    }
    sys::InBlockTable* Floor() {
        sys::InDatabase* database = theAppF.document->GetInDatabase();
        return dynamic_cast<sys::InBlockTable*>(database->Lookup(database->CurrentFloorId()));
    }
    CADView* view_ = nullptr;
};

TEST_F(MainFrameCommandsTest, WithoutAProjectCommandsDoNothing) {
    Start();
    CMainFrame* frame = Frame();
    for (UINT id : {32819u, 32896u, 32835u, 32781u, 32864u, 32862u, 32879u, 32885u, 32873u, 32872u, 32804u, 32849u,
                    32850u, 32828u, 32801u, 32874u}) {
        SCOPED_TRACE(id);
        Command(frame, id);
        Pump();
    }
    EXPECT_TRUE(boxes_.texts.empty());
    EXPECT_EQ(frame->GetRebarListPane(), nullptr);
    EXPECT_EQ(frame->GetMoldPane(), nullptr);
    EXPECT_EQ(CheckOf(frame, 32804), 0);
    EXPECT_EQ(CheckOf(frame, 32849), 0);
    EXPECT_EQ(CheckOf(frame, 32851), 0); // ticked only with a document
    // The layer chooser ignores a choice without a project.
    frame->GetLayerCombo()->SelectItem(1);
    frame->GetLayerCombo()->OnSelectItem(4);
    EXPECT_EQ(frame->GetLayerCombo()->GetCurSel(), 1);
}

TEST_F(MainFrameCommandsTest, ClosingTheRebarViewWorksWithoutAProject) {
    Start();
    CMainFrame* frame = Frame();
    RebarMemberList members;
    members.push_back(std::make_unique<RebarMember>());
    members.back()->ids = {7};
    SendMessageW(frame->GetSafeHwnd(), MainFrameIvokeMessage(), 1, reinterpret_cast<LPARAM>(&members));
    ASSERT_NE(frame->GetRebarListPane(), nullptr);
    frame->GetRebarListPane()->ShowPane(TRUE, FALSE, FALSE);
    Command(frame, 32783);
    EXPECT_FALSE(frame->GetRebarListPane()->IsVisible());
    EXPECT_EQ(frame->GetRebarListPane()->RowCount(), 0);
}

TEST_F(MainFrameCommandsTest, ThePropertyPaneFollowsTheSelection) {
    Start();
    OpenDocument();
    CMainFrame* frame = Frame();
    const std::uint64_t circle = AddCircle(50.0);
    theAppF.document->SelectEntities(&circle, 1);
    frame->OnSelectionChanged(1, 0);
    EXPECT_GT(frame->GetPropertyPane()->Grid().GetPropertyCount(), 0);
    // A selection whose members are gone lists nothing rather than reading past the list.
    frame->OnSelectionChanged(2, 0);
    EXPECT_GT(frame->GetPropertyPane()->Grid().GetPropertyCount(), 0);
    frame->OnSelectionChanged(0, 0);
    EXPECT_EQ(frame->GetPropertyPane()->Grid().GetPropertyCount(), 0);
}

// A selection none of whose ids is found is an empty list: the member tree goes with the
// listed properties, as for any list that names no member, where a cleared selection keeps it.
TEST_F(MainFrameCommandsTest, ASelectionOfNothingFoundShowsAnEmptyList) {
    Start();
    OpenDocument();
    CMainFrame* frame = Frame();
    ColorTreeView& tree = frame->GetPropertyPane()->Tree();
    ASSERT_NE(tree.GetSafeHwnd(), nullptr);
    tree.InsertItem(L"梁");
    frame->OnSelectionChanged(0, 0); // cleared: the tree stays
    EXPECT_EQ(tree.GetCount(), 1u);
    frame->OnSelectionChanged(1, 0); // one id, and nothing selected to find
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(frame->GetPropertyPane()->Grid().GetPropertyCount(), 0);
}

// The store's file check (timer 2) runs only with the frame in front: with a dialog active,
// or no window of the program active at all, it leaves the timer as it was; with the frame
// active and no project to compare it arms the timer again.
TEST_F(MainFrameCommandsTest, TheFileCheckWaitsForTheFrameToBeActive) {
    Start();
    CMainFrame* frame = Frame();
    HWND main = frame->GetSafeHwnd();
    KillTimer(main, kSyncTimer);
    SetActiveWindow(nullptr);
    ASSERT_EQ(GetActiveWindow(), nullptr);
    SendMessageW(main, WM_TIMER, kSyncTimer, 0);
    EXPECT_FALSE(KillTimer(main, kSyncTimer)) << "acted with no window active";

    HWND dialog = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                                  nullptr);
    ASSERT_NE(dialog, nullptr);
    SetActiveWindow(dialog);
    ASSERT_EQ(GetActiveWindow(), dialog);
    SendMessageW(main, WM_TIMER, kSyncTimer, 0);
    EXPECT_FALSE(KillTimer(main, kSyncTimer)) << "acted under another window";
    DestroyWindow(dialog);

    SetActiveWindow(main);
    ASSERT_EQ(GetActiveWindow(), main);
    SendMessageW(main, WM_TIMER, kSyncTimer, 0);
    EXPECT_TRUE(KillTimer(main, kSyncTimer)) << "the frame in front arms the check again";
}

// After a click in the member tree or the property list the keyboard is there, yet what the
// user types is a command for the drawing: it reaches the view's command line, and Escape
// clears the drawing's selection. A value being edited keeps its keys.
TEST_F(MainFrameCommandsTest, TypingInThePropertyPaneGoesToTheViewsCommandLine) {
    Start();
    OpenDocument();
    CMainFrame* frame = Frame();
    const std::uint64_t circle = AddCircle(50.0);
    // Runs queued messages as the program's loop does, with the frame's pre-translation.
    auto pumpAsTheProgram = [this] {
        MSG msg;
        for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE); ++i)
            if (msg.message == WM_QUIT || !App().PumpMessage()) break;
    };
    struct Case {
        const char* what;
        HWND target;
    };
    PropertyPane& pane = *frame->GetPropertyPane();
    const Case cases[] = {{"the member tree", pane.Tree().GetSafeHwnd()},
                          {"the property list", pane.Grid().GetSafeHwnd()}};
    const HWND view = frame->GetActiveView()->GetSafeHwnd();
    for (const Case& c : cases) {
        ASSERT_NE(c.target, nullptr) << c.what;
        ::SetFocus(c.target);
        PostMessageW(c.target, WM_CHAR, L'z', 1);
        pumpAsTheProgram();
        // The view has the keyboard, and its typing box (its child) took what was typed.
        EXPECT_TRUE(::GetFocus() == view || ::IsChild(view, ::GetFocus())) << c.what;
        EXPECT_TRUE(theAppF.document->IsTyping()) << c.what;
        PostMessageW(view, WM_KEYDOWN, VK_ESCAPE, 1); // the typing box closes, nothing runs
        pumpAsTheProgram();
        EXPECT_FALSE(theAppF.document->IsTyping()) << c.what;

        theAppF.document->SelectEntities(&circle, 1);
        ::SetFocus(c.target);
        PostMessageW(c.target, WM_KEYDOWN, VK_ESCAPE, 1);
        pumpAsTheProgram();
        EXPECT_EQ(theAppF.document->SelectionCount(), 0u) << c.what << ": Escape clears the selection";
    }
    // An edit box inside the pane keeps what is typed into it.
    HWND edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, pane.GetSafeHwnd(),
                                nullptr, nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    ::SetFocus(edit);
    PostMessageW(edit, WM_CHAR, L'7', 1);
    pumpAsTheProgram();
    EXPECT_EQ(::GetFocus(), edit);
    wchar_t text[8] = {};
    ::GetWindowTextW(edit, text, 8);
    EXPECT_STREQ(text, L"7");
    ::DestroyWindow(edit);
}

TEST_F(MainFrameCommandsTest, SnapSwitchFlips) {
    Start();
    CMainFrame* frame = Frame();
    ASSERT_TRUE(ObjectSnapEnabled);
    Command(frame, 32851);
    EXPECT_FALSE(ObjectSnapEnabled);
    EXPECT_FALSE(sys::DocumentA::SnapSwitch());
    Command(frame, 32851);
    EXPECT_TRUE(ObjectSnapEnabled);
    EXPECT_TRUE(sys::DocumentA::SnapSwitch());
    OpenDocument();
    EXPECT_EQ(CheckOf(frame, 32851), 1);
}

TEST_F(MainFrameCommandsTest, LayerChooserSetsTheCurrentLayer) {
    Start();
    OpenDocument();
    CMainFrame::MyLayerCombo* layers = Frame()->GetLayerCombo();
    layers->OnSelectItem(3);
    EXPECT_EQ(theAppF.document->CurrentLayer(), 3);
    EXPECT_EQ(layers->GetCurSel(), 3);
    Frame()->ResetForFloor();
    EXPECT_EQ(layers->GetCurSel(), 1);
}

TEST_F(MainFrameCommandsTest, FloorOverlaysToggleAsTheButtonsSay) {
    Start();
    OpenDocument();
    CMainFrame* frame = Frame();
    struct Step {
        UINT id;
        int overlay; // afterwards
    };
    // Lower on, upper while lower is shown turns it off, upper on, lower while upper is
    // shown turns it off.
    for (const Step step : {Step{32849, 1}, Step{32850, 0}, Step{32850, 2}, Step{32849, 0}, Step{32849, 1}}) {
        SCOPED_TRACE(step.id);
        Command(frame, step.id);
        EXPECT_EQ(theAppF.document->NeighbourFloor(), step.overlay);
        EXPECT_EQ(CheckOf(frame, 32849), step.overlay == 1 ? 1 : 0);
        EXPECT_EQ(CheckOf(frame, 32850), step.overlay == 2 ? 1 : 0);
    }
}

TEST_F(MainFrameCommandsTest, DrawingSheetShowsAndHides) {
    Start();
    OpenDocument();
    CMainFrame* frame = Frame();
    ASSERT_NE(Floor(), nullptr);
    ASSERT_TRUE(Floor()->IsDrawingShown());
    EXPECT_EQ(CheckOf(frame, 32804), 1);
    Command(frame, 32804);
    EXPECT_FALSE(Floor()->IsDrawingShown());
    EXPECT_EQ(CheckOf(frame, 32804), 0);
    Command(frame, 32804);
    EXPECT_TRUE(Floor()->IsDrawingShown());
}

TEST_F(MainFrameCommandsTest, ClosingWithAProjectAsksToSaveAndCancelKeepsTheFrame) {
    std::filesystem::copy_file(std::filesystem::path(HOST_FRAME_PROBE_PLUGINS) / "Probe.kvx", plugins_ / "Probe.kvx");
    Start();
    ASSERT_EQ(theAppF.modules.size(), 1u);
    OpenDocument();
    HWND frame = Frame()->GetSafeHwnd();

    boxes_.answer = IDCANCEL;
    SendMessageW(frame, WM_CLOSE, 0, 0);
    ASSERT_EQ(boxes_.texts.size(), 1u);
    EXPECT_EQ(boxes_.texts[0], L"是否保存当前工程？");
    EXPECT_EQ(boxes_.captions[0], L"保存工程");
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_NE(theAppF.document->CurrentFloorId(), 0u);

    // Yes, and the save fails (its folder "楼层" is taken by a file): the frame stays, so
    // that the work is not lost.
    const std::filesystem::path folder = plugins_.parent_path() / "unsavable";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "楼层") << "not a folder";
    theAppF.document->SetProjectFolder(folder.wstring().c_str());
    theAppF.document->SetProjectName(L"unsavable");
    boxes_.answer = IDYES;
    SendMessageW(frame, WM_CLOSE, 0, 0);
    ASSERT_GE(boxes_.texts.size(), 3u) << "asked, then told the save failed";
    EXPECT_EQ(boxes_.texts[1], L"是否保存当前工程？");
    EXPECT_NE(boxes_.texts.back().find(L"保存文件失败"), std::wstring::npos);
    EXPECT_TRUE(IsWindow(frame));
    const std::size_t asked = boxes_.texts.size();

    // No: the project is left, the frame closes.
    boxes_.answer = IDNO;
    SendMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(boxes_.texts.size(), asked + 1);
    EXPECT_FALSE(IsWindow(frame));
    theAppF.document = nullptr;
}

TEST_F(MainFrameCommandsTest, HideThePreselectedMembersThenShowAll) {
    Start();
    OpenDocument();
    const std::uint64_t hidden = AddCircle(100);
    const std::uint64_t kept = AddCircle(200);
    theAppF.document->SelectEntities(&hidden, 1); // the current selection
    ASSERT_TRUE(RunToEnd(32873));
    EXPECT_EQ(FlagsOf(hidden) & 2, 2);
    EXPECT_EQ(FlagsOf(kept) & 2, 0);

    ASSERT_TRUE(RunToEnd(32872));
    EXPECT_EQ(FlagsOf(hidden) & 2, 0);
    EXPECT_EQ(FlagsOf(kept) & 2, 0);
}

namespace {

// What the cover designer showed while the frame's command ran it; closed at once.
struct SeenDesigner {
    HWND frame = nullptr;
    bool shown = false;
    bool frameDisabled = false;
    std::wstring title;
    std::size_t shapes = 0;
    int ticks = 0;
};
SeenDesigner seenDesigner;

void CALLBACK CloseDesigner(HWND window, UINT, UINT_PTR id, DWORD) {
    // Bounded: a command that never shows the dialog leaves the timer to the test.
    if (++seenDesigner.ticks > 100) KillTimer(window, id);
    HWND dialog = GetActiveWindow();
    auto* design = dynamic_cast<host::print::CoverDesign*>(CWnd::FromHandlePermanent(dialog));
    if (!design || !IsWindowVisible(dialog)) return;
    KillTimer(window, id);
    seenDesigner.shown = true;
    seenDesigner.frameDisabled = !IsWindowEnabled(seenDesigner.frame);
    wchar_t title[32] = {};
    GetWindowTextW(dialog, title, 32);
    seenDesigner.title = title;
    seenDesigner.shapes = design->Shapes().size();
    PostMessageW(dialog, WM_CLOSE, 0, 0);
}

} // namespace

TEST_F(MainFrameCommandsTest, CommandOpensTheCoverDesignerModallyOnlyWithAProject) {
    Start();
    CMainFrame* frame = Frame();
    seenDesigner = SeenDesigner{};
    seenDesigner.frame = frame->GetSafeHwnd();
    SetTimer(frame->GetSafeHwnd(), 0x7C0, 20, &CloseDesigner);
    Command(frame, 32778); // no project: nothing opens
    Pump();
    KillTimer(frame->GetSafeHwnd(), 0x7C0);
    EXPECT_FALSE(seenDesigner.shown);

    OpenDocument();
    seenDesigner = SeenDesigner{};
    seenDesigner.frame = frame->GetSafeHwnd();
    SetTimer(frame->GetSafeHwnd(), 0x7C0, 20, &CloseDesigner);
    Command(frame, 32778); // returns when the dialog has ended
    KillTimer(frame->GetSafeHwnd(), 0x7C0);
    EXPECT_TRUE(seenDesigner.shown);
    EXPECT_TRUE(seenDesigner.frameDisabled) << "modal over the frame";
    EXPECT_EQ(seenDesigner.title, L"封面");
    EXPECT_EQ(seenDesigner.shapes, 13u) << "the default page of a project without a cover file";
    EXPECT_TRUE(IsWindowEnabled(frame->GetSafeHwnd()));
    EXPECT_TRUE(boxes_.texts.empty());
}

TEST_F(MainFrameCommandsTest, TheRebarPrintFormDisablesTheFrameUntilItIsClosed) {
    Start();
    CMainFrame* frame = Frame();
    OpenDocument();
    const HWND main = frame->GetSafeHwnd();
    ASSERT_TRUE(host::print::ShowRebarPrintForm(nullptr, 0, frame));
    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    ASSERT_NE(form, nullptr);
    Pump();
    EXPECT_FALSE(IsWindowEnabled(main)) << "the form is modal to the frame";
    wchar_t caption[16] = {};
    GetWindowTextW(form->GetSafeHwnd(), caption, 16);
    EXPECT_EQ(std::wstring(caption), L"打印");
    // Over the middle two thirds of the frame's client area.
    RECT client{}, placed{};
    GetClientRect(main, &client);
    GetWindowRect(form->GetSafeHwnd(), &placed);
    POINT corner{client.right / 6, client.bottom / 6};
    ClientToScreen(main, &corner);
    EXPECT_EQ(placed.left, corner.x);
    EXPECT_EQ(placed.top, corner.y);
    EXPECT_EQ(placed.right - placed.left, client.right - 2 * (client.right / 6));

    // Closed as the system closes it: the frame is enabled and active again.
    SendMessageW(form->GetSafeHwnd(), WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(form->GetSafeHwnd()));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(GetActiveWindow(), main);
    host::print::CloseRebarPrintForm();
}

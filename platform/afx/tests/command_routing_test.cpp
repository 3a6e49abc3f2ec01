// Commands travel view, document, frame, application; update handlers decide what is
// enabled and checked, and a disabled command is not run from a menu or an accelerator.
#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

// Drives a single-document program through its frame and checks who answers each command, which
// state the update handlers leave, and how document, view and frame are joined. Handlers append
// their target's name to the shared Calls() list, so a test that sends several commands clears it
// or compares the whole sequence. RecordingCmdUI replaces a real menu item: it stores what a
// handler sets and raises m_bEnableChanged itself, since its Enable does not call the base, to
// tell DoUpdate that the enabled state was chosen. The Routing fixture opens the program before
// each test and closes it afterwards.
class RecordingCmdUI : public CCmdUI {
public:
    int enabled = -1; // -1 untouched
    int checked = -1;
    void Enable(BOOL bOn) override {
        enabled = bOn ? 1 : 0;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { checked = nCheck; }
};

class Routing : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        ASSERT_NE(app_.StartNew(), nullptr);
        ASSERT_NE(app_.View(), nullptr);
    }
    // Closing here also takes the WM_QUIT out of the queue, where it would otherwise cut short a
    // later Pump.
    void TearDown() override { app_.CloseMainWindow(); }
    // The base fixture's profile folder is made before this member and removed after it, so the
    // application lives wholly inside the private profile.
    TestApp app_;
};

TEST_F(Routing, ACommandReachesTheFirstTargetThatAnswersIt) {
    struct Case {
        UINT id;
        std::vector<std::string> calls;
        bool handled;
    } cases[] = {
        {kAllFour, {"view"}, true},   {kNoView, {"document"}, true},
        {kFrameApp, {"frame"}, true}, {kAppOnly, {"application"}, true},
        {kNobody, {}, false},         {kViewDeclines, {"view declined", "document"}, true},
    };
    for (const Case& c : cases) {
        Calls().clear();
        // With no handler info passed, OnCmdMsg runs the handler it finds instead of only
        // reporting it.
        const BOOL handled = app_.Frame()->OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(handled != FALSE, c.handled) << c.id;
        EXPECT_EQ(Calls(), c.calls) << c.id;
    }
}

TEST_F(Routing, WmCommandToTheFrameRoutesTheSameWay) {
    app_.Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(kNoView, 0), 0);
    app_.Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(kAppOnly, 1), 0); // as an accelerator sends it
    EXPECT_EQ(Calls(), (std::vector<std::string>{"document", "application"}));
}

// The high word of wParam is 0 for a menu and 1 for an accelerator. The frame has a command
// handler for both ids, so Calls() stays empty only if the update handlers are asked before the
// command is run.
TEST_F(Routing, ADisabledCommandIsNotRunFromAMenuOrAnAccelerator) {
    app_.Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(kDisabledInView, 0), 0);
    app_.Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(kViewPassesUpdate, 1), 0);
    EXPECT_TRUE(Calls().empty()) << "the frame's handlers ran for disabled commands";
}

TEST_F(Routing, UpdateHandlersSetTheStateAlongTheRoute) {
    struct Case {
        UINT id;
        BOOL disableIfNoHandler;
        int enabled;
        int checked;
    } cases[] = {
        {kDisabledInView, TRUE, 0, -1},   // the view's update handler
        {kChecked, TRUE, 0, 1},           // checked by the document; no command handler: disabled
        {kViewPassesUpdate, TRUE, 0, -1}, // view passes on, the frame disables
        {kAllFour, TRUE, -1, -1},         // handlers but no update handler: left enabled
        {kNobody, TRUE, 0, -1},           // no handler anywhere: disabled
        {kNobody, FALSE, -1, -1},         // unless the caller keeps such items enabled
    };
    for (const Case& c : cases) {
        RecordingCmdUI ui;
        ui.m_nID = c.id;
        ui.DoUpdate(app_.Frame(), c.disableIfNoHandler);
        EXPECT_EQ(ui.enabled, c.enabled) << c.id;
        EXPECT_EQ(ui.checked, c.checked) << c.id;
    }
    // DoUpdate has to find out whether a command handler exists without calling it; otherwise the
    // kAllFour row would leave "view" here.
    EXPECT_TRUE(Calls().empty()) << "an update ran a command";
}

TEST_F(Routing, MenuItemsAreUpdatedWhenTheirMenuOpens) {
    HMENU popup = CreatePopupMenu();
    AppendMenuW(popup, MF_STRING, kAllFour, L"all");
    AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(popup, MF_STRING, kDisabledInView, L"disabled");
    AppendMenuW(popup, MF_STRING, kChecked, L"checked");
    AppendMenuW(popup, MF_STRING, kNobody, L"nobody");
    // This message asks the frame to update the items before the menu is shown. The separator
    // among them has no command and must not upset the items after it.
    app_.Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    auto state = [&](UINT id) { return GetMenuState(popup, id, MF_BYCOMMAND); };
    EXPECT_EQ(state(kAllFour) & (MF_GRAYED | MF_CHECKED), 0u);
    EXPECT_NE(state(kDisabledInView) & MF_GRAYED, 0u);
    EXPECT_NE(state(kChecked) & MF_CHECKED, 0u);
    EXPECT_NE(state(kNobody) & MF_GRAYED, 0u);
    // The popup belongs to no window or other menu, so the test has to free it.
    DestroyMenu(popup);
}

TEST_F(Routing, TheTemplateJoinsDocumentViewAndFrame) {
    TestView* view = app_.View();
    CDocument* doc = view->GetDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsKindOf(RUNTIME_CLASS(TestDocument)));
    EXPECT_EQ(app_.Frame()->GetActiveDocument(), doc);
    POSITION pos = doc->GetFirstViewPosition();
    EXPECT_EQ(doc->GetNextView(pos), view);
    // GetNextView moves the position on, so null here proves that the document has exactly one
    // view.
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(view->initialUpdates, 1);
    EXPECT_EQ(view->GetParentFrame(), app_.Frame());
    // The frame's layout finds the view by this child id and gives it the room that is left, which
    // the size checks below rely on.
    EXPECT_EQ(GetDlgCtrlID(view->GetSafeHwnd()), AFX_IDW_PANE_FIRST);
    EXPECT_TRUE(IsWindowVisible(app_.Frame()->GetSafeHwnd()));
    RECT frameClient{}, viewRect{};
    GetClientRect(app_.Frame()->GetSafeHwnd(), &frameClient);
    GetClientRect(view->GetSafeHwnd(), &viewRect);
    EXPECT_EQ(viewRect.right, frameClient.right) << "the view fills the frame";
    EXPECT_EQ(viewRect.bottom, frameClient.bottom);
}

TEST_F(Routing, TheViewPaintsThroughOnDraw) {
    TestView* view = app_.View();
    // Opening the program may have painted already. After the reset, UpdateWindow paints the
    // invalid view at once without a message loop, so exactly one draw is expected.
    view->draws = 0;
    view->Invalidate();
    view->UpdateWindow();
    EXPECT_EQ(view->draws, 1);
    EXPECT_TRUE(view->drewOnADc);
}

TEST_F(Routing, ANewDocumentReusesTheFrameAndTheView) {
    CWnd* frame = app_.m_pMainWnd;
    TestView* view = app_.View();
    app_.OnFileNew();
    EXPECT_EQ(app_.m_pMainWnd, frame);
    EXPECT_EQ(app_.View(), view);
    // One initial update came from StartNew and the second from OnFileNew on the same view.
    EXPECT_EQ(view->initialUpdates, 2);
}

// Does not use the Routing fixture, because it closes the window in the middle and opens it again.
// The profile is declared before the application so that it outlives it.
TEST(RoutingAfterClose, ClosingTheFrameKeepsTheDocumentAndANewFileMakesAFrameAgain) {
    ASSERT_TRUE(PlatformUseNullDriver());
    ScopedProfile profile;
    TestApp app;
    CDocument* doc = app.StartNew();
    ASSERT_NE(doc, nullptr);
    app.CloseMainWindow();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    POSITION pos = doc->GetFirstViewPosition();
    EXPECT_EQ(pos, nullptr) << "the closed view left its document";

    app.OnFileNew();
    ASSERT_NE(app.m_pMainWnd, nullptr);
    ASSERT_NE(app.View(), nullptr);
    // The same document object serves the new frame, so a pointer to it stays valid after the
    // window closes.
    EXPECT_EQ(app.View()->GetDocument(), doc);
    Calls().clear();
    EXPECT_TRUE(app.Frame()->OnCmdMsg(kNoView, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(Calls(), std::vector<std::string>{"document"});
    app.CloseMainWindow();
}

} // namespace

// The test frame opened as the program's start opens it: the template builds frame, view and
// document; the frame carries the ribbon of its resource, a status bar and a property grid.
// Injected clicks on ribbon buttons run commands through view, document, frame and
// application; update handlers enable and tick elements; a narrow frame collapses panels;
// the recent files survive a restart through the profile.
#include <memory>
#include <string>

#include "platform/afx/tests/afx_fixture.h"
#include "platform/afx/tests/ribbon_status_support.h"
#include "platform/afx/tests/test_frame.h"

using namespace afxtest;
using namespace testframe;

namespace {

// A key pressed and released, dispatched as the program's loop does (pre-translation first).
void Key(UINT vk) {
    for (BOOL down : {TRUE, FALSE}) {
        PlatformInjectKey(vk, down, 0, 0);
        MSG msg;
        for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
            if (msg.message == WM_QUIT) break;
            if (AfxGetApp() && AfxGetApp()->PreTranslateMessage(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

class TestFrameTest : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        FrameCalls().clear();
        Start();
    }
    void TearDown() override {
        if (app_) app_->Close();
    }
    void Start() {
        app_ = std::make_unique<FrameTestApp>();
        ASSERT_TRUE(app_->InitInstance());
        ASSERT_NE(app_->Frame(), nullptr);
        Pump();
    }
    void Restart() {
        app_->Close();
        app_.reset();
        Start();
    }
    CMFCRibbonBar& Ribbon() { return app_->Frame()->Ribbon(); }
    HWND Bar() { return Ribbon().GetSafeHwnd(); }
    CMFCRibbonCategory* Home() { return Ribbon().GetCategory(1); }
    CMFCRibbonCategory* Routes() { return Ribbon().GetCategory(2); }
    void Resize(int width) {
        ::MoveWindow(app_->Frame()->GetSafeHwnd(), 20, 20, width, 700, TRUE);
        Pump();
    }
    // Clicks the element of the active category with this command; false when it is not there.
    bool ClickElement(UINT id) {
        CMFCRibbonBaseElement* element = Ribbon().FindByID(id, TRUE, TRUE);
        if (!element) return false;
        ClickAt(Bar(), Centre(element->GetRect()));
        return true;
    }

    std::unique_ptr<FrameTestApp> app_;
};

TEST_F(TestFrameTest, TheTemplateBuildsTheFrameWithRibbonStatusBarAndPropertyGrid) {
    EXPECT_EQ(AfxGetApp(), app_.get());
    EXPECT_NE(app_->View(), nullptr);
    EXPECT_NE(app_->Document(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(app_->Frame()->GetSafeHwnd()));

    // The application menu and two categories, the first one holding each kind of element.
    ASSERT_EQ(Ribbon().GetCategoryCount(), 3);
    ASSERT_NE(Ribbon().GetMainPanel(), nullptr);
    EXPECT_NE(Ribbon().GetMainPanel()->GetRecentFilesList(), nullptr);
    EXPECT_EQ(Home()->GetName(), L"开始");
    EXPECT_EQ(Routes()->GetName(), L"路由");
    ASSERT_EQ(Home()->GetPanelCount(), 4);
    auto* open = dynamic_cast<CMFCRibbonButton*>(Home()->GetPanel(0)->GetElement(1));
    auto* save = dynamic_cast<CMFCRibbonButton*>(Home()->GetPanel(0)->GetElement(2));
    auto* draw = dynamic_cast<CMFCRibbonButton*>(Home()->GetPanel(1)->GetElement(0));
    ASSERT_NE(open, nullptr);
    ASSERT_NE(save, nullptr);
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(open->IsLarge());
    EXPECT_FALSE(save->IsLarge());
    EXPECT_EQ(draw->GetSubItemCount(), 2);
    CMFCRibbonPanel* show = Home()->GetPanel(2);
    ASSERT_EQ(show->GetCount(), 4);
    EXPECT_NE(dynamic_cast<CMFCRibbonLabel*>(show->GetElement(0)), nullptr);
    EXPECT_NE(dynamic_cast<CMFCRibbonComboBox*>(show->GetElement(1)), nullptr);
    EXPECT_NE(dynamic_cast<CMFCRibbonSeparator*>(show->GetElement(2)), nullptr);
    EXPECT_NE(dynamic_cast<CMFCRibbonCheckBox*>(show->GetElement(3)), nullptr);

    // Ribbon on top, status bar at the bottom, the view between them filled by the grid.
    const HWND frame = app_->Frame()->GetSafeHwnd();
    RECT client{};
    ::GetClientRect(frame, &client);
    const RECT top = ChildRectIn(frame, Bar());
    const RECT bottom = ChildRectIn(frame, app_->Frame()->StatusBar().GetSafeHwnd());
    const RECT view = ChildRectIn(frame, app_->View()->GetSafeHwnd());
    EXPECT_EQ(top.top, 0);
    EXPECT_EQ(view.top, top.bottom);
    EXPECT_EQ(view.bottom, bottom.top);
    EXPECT_EQ(bottom.bottom, client.bottom);
    const RECT grid = ChildRectIn(frame, app_->View()->Grid().GetSafeHwnd());
    EXPECT_EQ(grid.left, view.left);
    EXPECT_EQ(grid.top, view.top);
    EXPECT_EQ(grid.right, view.right);
    EXPECT_EQ(grid.bottom, view.bottom);
    EXPECT_EQ(app_->View()->Grid().GetPropertyCount(), 1);
}

TEST_F(TestFrameTest, AClickedButtonsCommandReachesTheFirstTargetWithAHandler) {
    // Who has a handler (view, document, frame, application) and who runs the command: the
    // view first, then the document, the frame and last the application.
    struct Row {
        UINT mask;
        const char* runs; // empty: nobody, and the button is disabled
    };
    const Row table[] = {
        {0, ""},
        {kByView, "view"},
        {kByDocument, "document"},
        {kByView | kByDocument, "view"},
        {kByFrame, "frame"},
        {kByView | kByFrame, "view"},
        {kByDocument | kByFrame, "document"},
        {kByView | kByDocument | kByFrame, "view"},
        {kByApplication, "application"},
        {kByView | kByApplication, "view"},
        {kByDocument | kByApplication, "document"},
        {kByView | kByDocument | kByApplication, "view"},
        {kByFrame | kByApplication, "frame"},
        {kByView | kByFrame | kByApplication, "view"},
        {kByDocument | kByFrame | kByApplication, "document"},
        {kByView | kByDocument | kByFrame | kByApplication, "view"},
    };
    ClickAt(Bar(), Centre(Routes()->GetTabRect()));
    ASSERT_EQ(Ribbon().GetActiveCategory(), Routes());
    app_->Frame()->OnUpdateCmdUI();
    for (const Row& row : table) {
        FrameCalls().clear();
        const UINT id = kRouteBase + row.mask;
        CMFCRibbonBaseElement* button = Ribbon().FindByID(id, TRUE, TRUE);
        ASSERT_NE(button, nullptr) << row.mask;
        EXPECT_EQ(button->IsDisabled(), std::string(row.runs).empty()) << row.mask;
        ASSERT_TRUE(ClickElement(id)) << row.mask;
        const std::vector<std::string> expected =
            std::string(row.runs).empty() ? std::vector<std::string>{} : std::vector<std::string>{row.runs};
        EXPECT_EQ(FrameCalls(), expected) << row.mask;
    }
}

TEST_F(TestFrameTest, UpdateHandlersEnableAndTickRibbonElements) {
    app_->Frame()->OnUpdateCmdUI();
    CMFCRibbonBaseElement* axes = Ribbon().FindByID(kShowAxes, TRUE, TRUE);
    CMFCRibbonBaseElement* measure = Ribbon().FindByID(kMeasure, TRUE, TRUE);
    ASSERT_NE(axes, nullptr);
    ASSERT_NE(measure, nullptr);
    EXPECT_FALSE(axes->IsChecked());
    EXPECT_FALSE(axes->IsDisabled());

    // The view's handler turns the axes on; its update handler ticks the check box.
    ASSERT_TRUE(ClickElement(kShowAxes));
    EXPECT_TRUE(app_->View()->showAxes);
    app_->Frame()->OnUpdateCmdUI();
    EXPECT_TRUE(axes->IsChecked());
    ASSERT_TRUE(ClickElement(kShowAxes));
    app_->Frame()->OnUpdateCmdUI();
    EXPECT_FALSE(axes->IsChecked());

    // The document's update handler disables the button while the document is read-only; a
    // disabled button runs nothing.
    app_->Document()->readOnly = true;
    app_->Frame()->OnUpdateCmdUI();
    EXPECT_TRUE(measure->IsDisabled());
    ASSERT_TRUE(ClickElement(kMeasure));
    EXPECT_TRUE(FrameCalls().empty());
    app_->Document()->readOnly = false;
    app_->Frame()->OnUpdateCmdUI();
    EXPECT_FALSE(measure->IsDisabled());
    ASSERT_TRUE(ClickElement(kMeasure));
    EXPECT_EQ(FrameCalls(), std::vector<std::string>{"document"});

    // Commands with a handler only in the frame stay enabled; ones without any are disabled.
    EXPECT_FALSE(Ribbon().FindByID(kLayer, TRUE, TRUE)->IsDisabled());
    EXPECT_FALSE(Ribbon().FindByID(kDraw, TRUE, TRUE)->IsDisabled());
    EXPECT_TRUE(Ribbon().FindByID(32835, TRUE, TRUE)->IsDisabled());
}

TEST_F(TestFrameTest, ANarrowedFrameCollapsesPanelsAndAWideOneRestoresThem) {
    auto collapsed = [this] {
        int count = 0;
        for (int i = 0; i < Home()->GetPanelCount(); ++i) count += Home()->GetPanel(i)->IsCollapsed() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(collapsed(), 0);
    Resize(360);
    EXPECT_GT(collapsed(), 0);
    // The last panels go first.
    EXPECT_TRUE(Home()->GetPanel(Home()->GetPanelCount() - 1)->IsCollapsed());
    // A collapsed panel's button shows its elements in a pop-up.
    CMFCRibbonPanel* last = Home()->GetPanel(Home()->GetPanelCount() - 1);
    ClickAt(Bar(), Centre(last->GetDefaultButton()->GetRect()));
    EXPECT_TRUE(last->IsShownInPopup());
    Key(VK_ESCAPE);
    EXPECT_FALSE(last->IsShownInPopup());
    Resize(1200);
    EXPECT_EQ(collapsed(), 0);
}

TEST_F(TestFrameTest, TheRecentFilesSurviveARestartAndShowInTheApplicationMenu) {
    app_->AddToRecentFileList(L"/工程/一层.zaz");
    app_->AddToRecentFileList(L"/工程/二层.zaz");
    Restart();
    ClickAt(Bar(), Centre(Ribbon().GetApplicationButton()->GetRect()));
    ASSERT_TRUE(Ribbon().IsMainPanelShown());
    CMFCRibbonRecentFilesList* list = Ribbon().GetMainPanel()->GetRecentFilesList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetFiles(), (std::vector<std::wstring>{L"/工程/二层.zaz", L"/工程/一层.zaz"}));
    Key(VK_ESCAPE);
    EXPECT_FALSE(Ribbon().IsMainPanelShown());
}

} // namespace

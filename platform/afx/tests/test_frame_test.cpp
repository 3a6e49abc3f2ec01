// The test frame opened as the program's start opens it: the template builds frame, view and
// document; the frame carries the ribbon of its resource, a status bar and three docked panes
// (floor list, property grid, rebar list) around the view.
// Injected clicks on ribbon buttons run commands through view, document, frame and
// application; update handlers enable and tick elements; a narrow frame collapses panels;
// the recent files survive a restart through the profile. A pinned pane slides out from its
// tab, a caption drag floats a pane and a drag back docks it, and the panes' places survive
// a restart.
#include <memory>
#include <string>

#include "platform/afx/tests/afx_fixture.h"
#include "platform/afx/tests/dock_fixture.h"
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
        // The frame changed its size after the panes docked; the property grid kept the
        // height it was docked with, the floor list took the change.
        split_ = Where(app_->Frame()->PropertiesPane()).top;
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

    // Where the frame's parts are, in its client coordinates.
    struct Layout {
        RECT client, ribbon, status;
        int top, bottom; // the room between ribbon and status bar
    };
    Layout Measure() {
        const HWND frame = app_->Frame()->GetSafeHwnd();
        Layout at{};
        ::GetClientRect(frame, &at.client);
        at.ribbon = ChildRectIn(frame, Bar());
        at.status = ChildRectIn(frame, app_->Frame()->StatusBar().GetSafeHwnd());
        at.top = at.ribbon.bottom;
        at.bottom = at.status.top;
        return at;
    }
    static RECT ClientIn(HWND frame, HWND wnd) {
        RECT r{};
        ::GetClientRect(wnd, &r);
        ::MapWindowPoints(wnd, frame, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    RECT Where(const CWnd& wnd) { return ChildRectIn(app_->Frame()->GetSafeHwnd(), wnd.GetSafeHwnd()); }
    RECT ViewRect() { return ChildRectIn(app_->Frame()->GetSafeHwnd(), app_->View()->GetSafeHwnd()); }
    std::vector<CDockablePane*> Panes() {
        return {&app_->Frame()->FloorsPane(), &app_->Frame()->PropertiesPane(), &app_->Frame()->RebarPane()};
    }
    void ExpectDefaultPlaces(const Layout& at) {
        const int w = at.client.right;
        EXPECT_TRUE(
            docktest::SameRect(Where(app_->Frame()->FloorsPane()), RECT{0, at.top, kFloorsWidth, split_ - 4}));
        EXPECT_TRUE(
            docktest::SameRect(Where(app_->Frame()->PropertiesPane()), RECT{0, split_, kFloorsWidth, at.bottom}));
        EXPECT_TRUE(
            docktest::SameRect(Where(app_->Frame()->RebarPane()), RECT{w - kRebarWidth, at.top, w, at.bottom}));
        EXPECT_TRUE(
            docktest::SameRect(ViewRect(), RECT{kFloorsWidth + 4, at.top, w - kRebarWidth - 4, at.bottom}));
    }
    POINT CaptionPoint(const CDockablePane& pane) const {
        RECT r{};
        pane.GetWindowRect(&r);
        return POINT{r.left + 40, r.top + pane.GetCaptionHeight() / 2};
    }
    POINT ButtonPoint(const CDockablePane& pane, UINT hit) const {
        RECT r{};
        EXPECT_TRUE(pane.GetCaptionButtonRect(hit, &r));
        return docktest::Center(r);
    }
    POINT FrameToScreen(POINT client) { return docktest::ToScreen(app_->Frame()->GetSafeHwnd(), client); }

    std::unique_ptr<FrameTestApp> app_;
    int split_ = 0; // where the properties start below the floor list at the first start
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

    // Ribbon on top, status bar at the bottom; between them the floor list with the property
    // grid below it on the left, the rebar list on the right and the view in the middle.
    const Layout at = Measure();
    EXPECT_EQ(at.ribbon.top, 0);
    EXPECT_GT(split_, at.top + (at.bottom - at.top) / 2);
    EXPECT_EQ(split_, at.bottom - kPropertiesHeight);
    EXPECT_EQ(at.status.bottom, at.client.bottom);
    ExpectDefaultPlaces(at);
    for (CDockablePane* pane : Panes()) {
        EXPECT_TRUE(pane->IsDocked());
        EXPECT_TRUE(pane->IsWindowVisible());
    }
    // Each pane's control fills the pane below its caption.
    const HWND frame = app_->Frame()->GetSafeHwnd();
    EXPECT_TRUE(docktest::SameRect(ChildRectIn(frame, app_->Frame()->Grid().GetSafeHwnd()),
                                   ClientIn(frame, app_->Frame()->PropertiesPane().GetSafeHwnd())));
    EXPECT_TRUE(docktest::SameRect(ChildRectIn(frame, app_->Frame()->Floors().GetSafeHwnd()),
                                   ClientIn(frame, app_->Frame()->FloorsPane().GetSafeHwnd())));
    EXPECT_EQ(app_->Frame()->Grid().GetPropertyCount(), 1);
    EXPECT_EQ(app_->Frame()->Floors().GetCount(), 3u);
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

TEST_F(TestFrameTest, APinnedPaneBecomesATabThatSlidesItOutAndItsPinDocksItAgain) {
    const Layout at = Measure();
    FrameTestPane& properties = app_->Frame()->PropertiesPane();
    CDockingManager& manager = *app_->Frame()->GetDockingManager();
    docktest::Click(ButtonPoint(properties, AFX_HTPIN));
    EXPECT_TRUE(properties.IsAutoHideMode());
    EXPECT_FALSE(properties.IsWindowVisible());
    CMFCAutoHideBar* bar = manager.GetAutoHideBar(CBRS_ALIGN_LEFT);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsWindowVisible());
    // The floor list takes the whole column beside the tab strip.
    const int strip = CDockLayout::kAutoHideBar;
    EXPECT_TRUE(docktest::SameRect(Where(*bar), RECT{0, at.top, strip, at.bottom}));
    EXPECT_TRUE(docktest::SameRect(Where(app_->Frame()->FloorsPane()),
                                   RECT{strip, at.top, strip + kFloorsWidth, at.bottom}));

    // The mouse on its tab slides the pane out over the floor list, the grid inside it.
    RECT tab{};
    ASSERT_TRUE(bar->GetTabRect(&properties, &tab));
    const RECT viewBefore = ViewRect();
    docktest::MoveMouse(docktest::Center(tab));
    EXPECT_EQ(manager.GetSlidOutPane(), &properties);
    EXPECT_TRUE(properties.IsWindowVisible());
    EXPECT_TRUE(app_->Frame()->Grid().IsWindowVisible());
    const RECT out = Where(properties);
    EXPECT_EQ(out.left, strip);
    EXPECT_EQ(out.right - out.left, kFloorsWidth);
    EXPECT_TRUE(docktest::SameRect(ViewRect(), viewBefore)); // it slides over, moving nothing

    // Its pin docks it below the floor list again.
    docktest::Click(ButtonPoint(properties, AFX_HTPIN));
    EXPECT_FALSE(properties.IsAutoHideMode());
    EXPECT_TRUE(properties.IsDocked());
    EXPECT_FALSE(bar->IsWindowVisible());
    const RECT floors = Where(app_->Frame()->FloorsPane());
    const RECT back = Where(properties);
    EXPECT_TRUE(docktest::SameRect(floors, RECT{0, at.top, kFloorsWidth, back.top - 4}));
    EXPECT_TRUE(docktest::SameRect(back, RECT{0, back.top, kFloorsWidth, at.bottom}));
    EXPECT_GT(back.top, at.top + 100);
    EXPECT_TRUE(
        docktest::SameRect(ViewRect(), RECT{kFloorsWidth + 4, at.top, at.client.right - kRebarWidth - 4, at.bottom}));
}

TEST_F(TestFrameTest, ACaptionDragFloatsAPaneAndADragBackToItsSideDocksIt) {
    const Layout at = Measure();
    FrameTestPane& rebar = app_->Frame()->RebarPane();
    RECT before{};
    rebar.GetWindowRect(&before);
    const POINT grip = CaptionPoint(rebar);
    docktest::Drag(grip, POINT{grip.x - 400, grip.y + 60});
    ASSERT_TRUE(rebar.IsFloating());
    EXPECT_FALSE(rebar.IsDocked());
    CPaneFrameWnd* mini = rebar.GetParentMiniFrame();
    ASSERT_NE(mini, nullptr);
    RECT floated{};
    mini->GetWindowRect(&floated);
    EXPECT_TRUE(docktest::SameRect(
        floated, RECT{before.left - 400, before.top + 60, before.right - 400, before.bottom + 60}));
    // The view takes the room the pane left.
    EXPECT_TRUE(docktest::SameRect(ViewRect(), RECT{kFloorsWidth + 4, at.top, at.client.right, at.bottom}));

    // Dragged back by its caption and let go near the frame's right side, it docks there.
    const HWND miniHwnd = mini->GetSafeHwnd();
    docktest::Drag(CaptionPoint(rebar), FrameToScreen(POINT{at.client.right - 10, (at.top + at.bottom) / 2}));
    EXPECT_FALSE(rebar.IsFloating());
    EXPECT_TRUE(rebar.IsDocked());
    EXPECT_FALSE(::IsWindow(miniHwnd));
    EXPECT_EQ(rebar.GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    ExpectDefaultPlaces(at);
}

TEST_F(TestFrameTest, ThePanesSidesSizesFloatingAndAutoHideSurviveARestart) {
    const Layout at = Measure();
    // The left column 60 wider by its divider, the properties pinned, the rebar list floated.
    const POINT divider = FrameToScreen(POINT{kFloorsWidth + 2, at.top + 100});
    docktest::Drag(divider, POINT{divider.x + 60, divider.y});
    ASSERT_EQ(Where(app_->Frame()->FloorsPane()).right, kFloorsWidth + 60);
    docktest::Click(ButtonPoint(app_->Frame()->PropertiesPane(), AFX_HTPIN));
    ASSERT_TRUE(app_->Frame()->PropertiesPane().IsAutoHideMode());
    const RECT floatRect{500, 300, 800, 600};
    ASSERT_TRUE(app_->Frame()->RebarPane().FloatPane(floatRect));
    Pump();

    Restart();
    FrameTestMainFrame& frame = *app_->Frame();
    const int strip = CDockLayout::kAutoHideBar;
    EXPECT_TRUE(frame.FloorsPane().IsDocked());
    EXPECT_EQ(frame.FloorsPane().GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    EXPECT_TRUE(docktest::SameRect(Where(frame.FloorsPane()),
                                   RECT{strip, at.top, strip + kFloorsWidth + 60, at.bottom}));
    EXPECT_TRUE(frame.PropertiesPane().IsAutoHideMode());
    EXPECT_FALSE(frame.PropertiesPane().IsWindowVisible());
    EXPECT_EQ(frame.PropertiesPane().GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    ASSERT_TRUE(frame.RebarPane().IsFloating());
    RECT floated{};
    frame.RebarPane().GetParentMiniFrame()->GetWindowRect(&floated);
    EXPECT_TRUE(docktest::SameRect(floated, floatRect));
    EXPECT_TRUE(
        docktest::SameRect(ViewRect(), RECT{strip + kFloorsWidth + 64, at.top, at.client.right, at.bottom}));

    // Pinned again, the properties go back below the floor list at the height they had.
    frame.PropertiesPane().SetAutoHideMode(FALSE, CBRS_ALIGN_LEFT);
    EXPECT_TRUE(frame.PropertiesPane().IsDocked());
    EXPECT_TRUE(docktest::SameRect(Where(frame.PropertiesPane()),
                                   RECT{0, at.bottom - kPropertiesHeight, kFloorsWidth + 60, at.bottom}));
    EXPECT_TRUE(docktest::SameRect(Where(frame.FloorsPane()),
                                   RECT{0, at.top, kFloorsWidth + 60, at.bottom - kPropertiesHeight - 4}));
    EXPECT_TRUE(docktest::SameRect(ViewRect(), RECT{kFloorsWidth + 64, at.top, at.client.right, at.bottom}));
}

} // namespace

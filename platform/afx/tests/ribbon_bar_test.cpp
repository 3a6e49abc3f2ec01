// The ribbon bar in a frame: loading its definition, changing panels in code, clicks that
// run commands, idle updates, the application menu's recent files, collapsing panels in a
// narrow frame, and key tips. Input is injected as a user's would be.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

// Dispatches what is queued the way the application's loop does (pre-translation first).
void PumpApp() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) break;
        if (AfxGetApp() && AfxGetApp()->PreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A click at a point of a window's client area, then the queue is run.
void ClickAt(HWND wnd, POINT client) {
    POINT screen = client;
    ::ClientToScreen(wnd, &screen);
    PlatformInjectMouseMove(screen.x, screen.y, 0);
    PumpApp();
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PumpApp();
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    PumpApp();
}

// Runs the queue up to the first WM_COMMAND, which stays queued (the test reads it).
void PumpUntilCommand() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE); ++i) {
        if (msg.message == WM_COMMAND || msg.message == WM_QUIT) break;
        PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
        if (AfxGetApp() && AfxGetApp()->PreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A click whose WM_COMMAND stays queued.
void ClickAtWithoutDispatchingCommands(HWND wnd, POINT client) {
    POINT screen = client;
    ::ClientToScreen(wnd, &screen);
    PlatformInjectMouseMove(screen.x, screen.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE); ++i) {
        if (msg.message == WM_COMMAND || msg.message == WM_QUIT) break;
        PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
        if (AfxGetApp() && AfxGetApp()->PreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void Key(UINT vk) {
    PlatformInjectKey(vk, TRUE, 0, 0);
    PumpApp();
    PlatformInjectKey(vk, FALSE, 0, 0);
    PumpApp();
}

// The ids of the commands posted to a window and not yet dispatched; they are taken off.
std::vector<UINT> TakePostedCommands(HWND wnd) {
    std::vector<UINT> ids;
    MSG msg;
    for (int i = 0; i < 100 && PeekMessageW(&msg, wnd, WM_COMMAND, WM_COMMAND, PM_REMOVE); ++i)
        ids.push_back(LOWORD(msg.wParam));
    return ids;
}

std::vector<std::wstring> PanelNames(const CMFCRibbonCategory* category) {
    std::vector<std::wstring> names;
    for (int i = 0; i < category->GetPanelCount(); ++i) names.push_back(category->GetPanel(i)->GetName());
    return names;
}

class RibbonBarTest : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        ASSERT_NE(app_.StartNew(), nullptr);
        frame_ = app_.Frame();
        ::MoveWindow(frame_->GetSafeHwnd(), 0, 0, 1400, 600, TRUE);
        ::ShowWindow(frame_->GetSafeHwnd(), SW_SHOW);
        bar_ = std::make_unique<CMFCRibbonBar>();
        ASSERT_TRUE(bar_->Create(frame_));
        ASSERT_TRUE(bar_->LoadFromResource(307));
        frame_->RecalcLayout();
        PumpApp();
    }
    void TearDown() override {
        bar_.reset();
        app_.CloseMainWindow();
    }
    HWND Bar() const { return bar_->GetSafeHwnd(); }
    CMFCRibbonCategory* Home() const { return bar_->GetCategory(1); }
    void Resize(int width) {
        ::MoveWindow(frame_->GetSafeHwnd(), 0, 0, width, 600, TRUE);
        PumpApp();
    }

    TestApp app_;
    TestFrame* frame_ = nullptr;
    std::unique_ptr<CMFCRibbonBar> bar_;
};

TEST_F(RibbonBarTest, TheDefinitionBuildsCategoriesPanelsMenuQuickAccessAndTabs) {
    ASSERT_EQ(bar_->GetCategoryCount(), 3);
    EXPECT_EQ(bar_->GetMainCategory()->GetName(), L"文件");
    EXPECT_EQ(Home()->GetName(), L"开始");
    EXPECT_EQ(bar_->GetCategory(2)->GetName(), L"工具");
    EXPECT_EQ(PanelNames(Home()), (std::vector<std::wstring>{L"编辑", L"视图", L"图纸", L"构件", L"钢筋"}));
    EXPECT_EQ(PanelNames(bar_->GetCategory(2)),
              (std::vector<std::wstring>{L"轴网", L"图元", L"分区", L"钢筋查询", L"模板"}));
    EXPECT_EQ(bar_->GetActiveCategory(), Home());

    auto* run = dynamic_cast<CMFCRibbonButton*>(Home()->GetPanel(0)->GetElement(0));
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetID(), static_cast<UINT>(kFrameApp));
    EXPECT_EQ(run->GetText(), L"运行");
    EXPECT_TRUE(run->IsLarge());
    EXPECT_EQ(run->GetImageIndex(TRUE), 0);
    EXPECT_EQ(run->GetToolTipText(), L"运行命令");
    EXPECT_EQ(run->GetDescription(), L"运行一个命令");
    EXPECT_EQ(run->GetKeys(), L"R");
    EXPECT_EQ(run->GetParentPanel(), Home()->GetPanel(0));
    EXPECT_EQ(run->GetParentRibbonBar(), bar_.get());
    // The strips of the category are loaded, six images each.
    ASSERT_TRUE(Home()->GetLargeImages());
    EXPECT_EQ(Home()->GetLargeImages()->GetImageCount(), 6);
    EXPECT_EQ(run->GetImageSize(CMFCRibbonBaseElement::RibbonImageLarge).cx, 32);

    // The application menu: three items (one with a sub-item), the recent files, a bottom button.
    CMFCRibbonMainPanel* menu = bar_->GetMainPanel();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetCount(), 4);
    auto* open = dynamic_cast<CMFCRibbonButton*>(menu->GetElement(1));
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(open->GetSubItemCount(), 1);
    EXPECT_EQ(open->GetSubItem(0)->GetID(), 32883u);
    EXPECT_NE(menu->GetRecentFilesList(), nullptr);
    ASSERT_EQ(menu->GetBottomCount(), 1);
    EXPECT_EQ(menu->GetBottomElement(0)->GetText(), L"设置");
    EXPECT_EQ(bar_->FindByID(32882), menu->GetBottomElement(0));
    EXPECT_EQ(bar_->FindByID(32883), open->GetSubItem(0));
    ASSERT_NE(bar_->GetApplicationButton(), nullptr);
    EXPECT_NE(bar_->GetApplicationButton()->GetImage(), nullptr);

    // Quick access: copies of existing elements; an id without an element is left out.
    std::vector<UINT> ids;
    bar_->GetQuickAccessCommands(ids);
    EXPECT_EQ(ids, (std::vector<UINT>{kFrameApp, 57600, 57603, 99999}));
    ASSERT_EQ(bar_->GetQuickAccessCount(), 3);
    EXPECT_EQ(bar_->GetQuickAccessElement(1)->GetID(), 57600u);
    EXPECT_NE(bar_->GetQuickAccessElement(0), run);
    EXPECT_TRUE(bar_->GetQuickAccessElement(0)->IsQuickAccessMode());
    EXPECT_EQ(bar_->FindByID(kFrameApp, TRUE, FALSE), run); // the original before its copy

    // Tab elements: the style menu with its looks, the about button with an image only.
    ASSERT_EQ(bar_->GetTabElementCount(), 2);
    auto* style = dynamic_cast<CMFCRibbonButton*>(bar_->GetTabElement(0));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->GetText(), L"样式");
    EXPECT_EQ(style->GetSubItemCount(), 2);
    EXPECT_EQ(style->GetSubItem(0)->GetText(), L"蓝色样式(&B)");
    EXPECT_TRUE(style->HasMenu());
    auto* about = dynamic_cast<CMFCRibbonButton*>(bar_->GetTabElement(1));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->GetID(), static_cast<UINT>(ID_APP_ABOUT));
    EXPECT_TRUE(about->GetText().empty());
    EXPECT_EQ(about->GetImageSize(CMFCRibbonBaseElement::RibbonImageSmall).cx, 16);

    // The bar lies along the top of the frame, the view below it.
    RECT barRect{}, viewRect{};
    ::GetWindowRect(Bar(), &barRect);
    ::GetWindowRect(frame_->GetActiveView()->GetSafeHwnd(), &viewRect);
    EXPECT_EQ(barRect.bottom - barRect.top, bar_->GetRibbonHeight());
    EXPECT_EQ(viewRect.top, barRect.bottom);
}

TEST_F(RibbonBarTest, BrokenDefinitionsBuildWhatTheyCanOrNothing) {
    struct Case {
        const char* name;
        std::string xml;
        BOOL whole;
        int categories; // with the main one
        int firstPanels;
    };
    const std::string good = R"(<ribbon><category name="A"><panel name="P1"><button id="1" text="x"/></panel>)"
                             R"(<panel name="P2"/></category>)";
    std::string deep = "<ribbon><category name=\"D\"><panel name=\"p\">";
    for (int i = 0; i < 200; ++i) deep += "<button id=\"5\">";
    const Case cases[] = {
        {"whole", good + "</ribbon>", TRUE, 2, 2},
        {"cut in the second category", good + R"(<category name="B"><panel name="Q1"></panel><panel na)", FALSE, 3, 2},
        {"no end tag", good, FALSE, 2, 2},
        {"another root", "<toolbar><category name=\"A\"/></toolbar>", FALSE, 1, -1},
        {"empty", "", FALSE, 1, -1},
        {"not xml", "\x01\x02garbage<<<", FALSE, 1, -1},
        {"mismatched end tag", R"(<ribbon><category name="A"><panel name="P"></category></ribbon>)", FALSE, 2, 1},
        {"unknown entity", R"(<ribbon><category name="A&bogus;"/></ribbon>)", FALSE, 1, -1},
        {"deep nesting", deep, FALSE, 2, 1},
        {"unknown elements and bad numbers",
         R"(<ribbon><gadget/><category name="A" small_images="-3" small_size="99999">)"
         R"(<panel name="P"><button id="12abc" text="t" small_image="99999999999"/><widget id="3"/></panel>)"
         R"(</category></ribbon>)",
         TRUE, 2, 1},
        {"character references", R"(<ribbon><category name="&#x5F00;&#22987;&amp;"/></ribbon>)", TRUE, 2, 0},
    };
    for (const Case& c : cases) {
        CMFCRibbonBar bar;
        ASSERT_TRUE(bar.Create(frame_, WS_CHILD, 1234));
        EXPECT_EQ(bar.LoadFromBuffer(c.xml), c.whole) << c.name;
        EXPECT_EQ(bar.GetCategoryCount(), c.categories) << c.name;
        if (c.firstPanels >= 0 && bar.GetCategoryCount() > 1) {
            EXPECT_EQ(bar.GetCategory(1)->GetPanelCount(), c.firstPanels) << c.name;
        }
    }
    // The numbers that could not be read took their defaults.
    CMFCRibbonBar bar;
    ASSERT_TRUE(bar.Create(frame_, WS_CHILD, 1234));
    bar.LoadFromBuffer(cases[9].xml);
    auto* button = dynamic_cast<CMFCRibbonButton*>(bar.GetCategory(1)->GetPanel(0)->GetElement(0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetID(), 0u);
    EXPECT_EQ(button->GetImageIndex(FALSE), -1);
    EXPECT_EQ(bar.GetCategory(1)->GetImageSize(FALSE).cx, 16);
    CMFCRibbonBar refs;
    ASSERT_TRUE(refs.Create(frame_, WS_CHILD, 1235));
    refs.LoadFromBuffer(cases[10].xml);
    EXPECT_EQ(refs.GetCategory(1)->GetName(), L"开始&");
}

TEST_F(RibbonBarTest, PanelsAreRemovedMovedAndRecreatedWithTheirElements) {
    CMFCRibbonCategory* tools = bar_->GetCategory(2);
    // Remove "钢筋" of the home category and delete it.
    ASSERT_TRUE(Home()->RemovePanel(4, TRUE));
    EXPECT_EQ(bar_->FindByID(32801, FALSE), nullptr);
    // Recreate "模板" in the home category from the tool category's panel: large buttons
    // with large images i + 2.
    CMFCRibbonPanel* source = tools->GetPanel(4);
    CMFCRibbonPanel* made = Home()->AddPanel(source->GetName().c_str());
    for (int i = 0; i < source->GetCount(); ++i) {
        CMFCRibbonBaseElement* elem = source->GetElement(i);
        made->Add(new CMFCRibbonButton(elem->GetID(), elem->GetText().c_str(), -1, i + 2));
    }
    ASSERT_TRUE(tools->RemovePanel(4, TRUE));
    ASSERT_TRUE(tools->RemovePanel(3, TRUE));
    EXPECT_FALSE(tools->RemovePanel(3, TRUE));
    EXPECT_EQ(PanelNames(Home()), (std::vector<std::wstring>{L"编辑", L"视图", L"图纸", L"构件", L"模板"}));
    EXPECT_EQ(PanelNames(tools), (std::vector<std::wstring>{L"轴网", L"图元", L"分区"}));
    ASSERT_EQ(made->GetCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(made->GetElement(i)->IsLarge()) << i;
    EXPECT_EQ(bar_->FindByID(32913, FALSE), made->GetElement(3));
    EXPECT_EQ(made->GetElement(3)->GetParentCategory(), Home());

    // Move a panel: taken out without deleting, it belongs to the caller until inserted.
    const int from = tools->GetPanelIndex(tools->GetPanel(0));
    CMFCRibbonPanel* moved = tools->GetPanel(from);
    ASSERT_TRUE(tools->RemovePanel(from, FALSE));
    std::unique_ptr<CMFCRibbonPanel> owned(moved);
    EXPECT_EQ(moved->GetParentCategory(), nullptr);
    ASSERT_TRUE(Home()->InsertPanel(owned.release(), 1));
    EXPECT_EQ(Home()->GetPanel(1)->GetName(), L"轴网");
    EXPECT_EQ(Home()->GetPanel(1)->GetElement(0)->GetParentCategory(), Home());

    // An element taken out of a panel is the caller's; one removed with delete is gone.
    std::unique_ptr<CMFCRibbonBaseElement> taken(made->GetElement(0));
    ASSERT_TRUE(made->Remove(0, FALSE));
    EXPECT_EQ(made->GetCount(), 3);
    EXPECT_EQ(taken->GetParentPanel(), nullptr);
    ASSERT_TRUE(made->Remove(0, TRUE));
    // A place past the end is refused and the element stays the caller's.
    EXPECT_FALSE(made->Insert(taken.get(), made->GetCount() + 1));
    ASSERT_TRUE(made->Insert(taken.release(), made->GetCount()));
    EXPECT_EQ(made->GetElement(made->GetCount() - 1)->GetParentPanel(), made);
    bar_->RecalcLayout();
    ::UpdateWindow(Bar());

    // A panel removed while the mouse is over one of its elements leaves no stale pointer.
    CMFCRibbonBaseElement* hovered = Home()->GetPanel(0)->GetElement(0);
    POINT p = Centre(hovered->GetRect());
    ::ClientToScreen(Bar(), &p);
    PlatformInjectMouseMove(p.x, p.y, 0);
    PumpApp();
    EXPECT_TRUE(hovered->IsHighlighted());
    ASSERT_TRUE(Home()->RemovePanel(0, TRUE));
    bar_->RecalcLayout();
    PlatformInjectMouseMove(p.x + 1, p.y, 0);
    PumpApp();

    // Replacing the main category drops the old menu; the new one is built in code.
    CMFCRibbonMainPanel* menu = bar_->AddMainCategory(L"工程", 200, 201);
    menu->Add(new CMFCRibbonButton(57600, L"新建工程", 0, 0));
    auto* open = new CMFCRibbonButton(57601, L"打开工程", 1, 1);
    open->AddSubItem(new CMFCRibbonButton(32883, L"从网络打开", 3, 3));
    menu->Add(open);
    menu->AddRecentFilesList(L"最近打开的工程", 300);
    menu->AddToBottom(new CMFCRibbonMainPanelButton(32882, L"设置", 10));
    EXPECT_EQ(bar_->GetMainCategory()->GetName(), L"工程");
    EXPECT_EQ(bar_->FindByID(57601), open);
    EXPECT_EQ(bar_->FindByID(32883)->GetParentElement(), open);
    bar_->RecalcLayout();
    // The quick-access copy of 57600 now copies the new menu's element.
    EXPECT_EQ(bar_->GetQuickAccessElement(1)->GetText(), L"新建工程");
}

TEST_F(RibbonBarTest, AClickOnAButtonRunsTheFramesHandler) {
    CMFCRibbonBaseElement* run = bar_->FindByID(kFrameApp);
    ASSERT_NE(run, nullptr);
    ClickAt(Bar(), Centre(run->GetRect()));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"frame"}));

    // Its quick-access copy runs the same command.
    Calls().clear();
    ClickAt(Bar(), Centre(bar_->GetQuickAccessElement(0)->GetRect()));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"frame"}));

    // A press that is released elsewhere runs nothing.
    Calls().clear();
    POINT down = Centre(run->GetRect());
    ::ClientToScreen(Bar(), &down);
    PlatformInjectMouseMove(down.x, down.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PumpApp();
    EXPECT_TRUE(run->IsPressed());
    PlatformInjectMouseMove(down.x, down.y + 300, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    PumpApp();
    EXPECT_FALSE(run->IsPressed());
    EXPECT_TRUE(Calls().empty());

    // A click on another category's tab shows it.
    ClickAt(Bar(), Centre(bar_->GetCategory(2)->GetTabRect()));
    EXPECT_EQ(bar_->GetActiveCategory(), bar_->GetCategory(2));
}

TEST_F(RibbonBarTest, UpdateHandlersEnableAndCheckButtons) {
    frame_->OnUpdateCmdUI();
    struct Case {
        UINT id;
        BOOL disabled;
        BOOL checked;
    };
    const Case cases[] = {
        {kFrameApp, FALSE, FALSE},      // a handler, no update handler
        {kDisabledInView, TRUE, FALSE}, // the view's update handler disables it
        {kChecked, TRUE, TRUE},         // checked by the document; no command handler disables it
        {kNobody, TRUE, FALSE},         // no handler anywhere
    };
    for (const Case& c : cases) {
        CMFCRibbonBaseElement* elem = bar_->FindByID(c.id);
        ASSERT_NE(elem, nullptr) << c.id;
        EXPECT_EQ(elem->IsDisabled(), c.disabled) << c.id;
        EXPECT_EQ(elem->IsChecked(), c.checked) << c.id;
    }
    // A disabled button runs nothing when clicked.
    ClickAt(Bar(), Centre(bar_->FindByID(kDisabledInView)->GetRect()));
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(TakePostedCommands(frame_->GetSafeHwnd()).empty());
    // The quick-access copy follows the handler of its command too.
    EXPECT_FALSE(bar_->GetQuickAccessElement(0)->IsDisabled());
    // Elements with ids counted down from the top (registered ones) are no commands and
    // keep their state.
    auto* registered = new CMFCRibbonButton(0xFFFFFFFEu, L"登记", 0, -1);
    Home()->GetPanel(0)->Add(registered);
    frame_->OnUpdateCmdUI();
    EXPECT_FALSE(registered->IsDisabled());
    bar_->RecalcLayout();
    ClickAtWithoutDispatchingCommands(Bar(), Centre(registered->GetRect()));
    EXPECT_TRUE(TakePostedCommands(frame_->GetSafeHwnd()).empty()); // not as command 0xFFFE
}

TEST_F(RibbonBarTest, TheApplicationMenuListsTheRecentFiles) {
    app_.m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, L"Recent File List", L"File%d", 4);
    app_.m_pRecentFileList->Add(L"/工程/一层.zaz");
    app_.m_pRecentFileList->Add(L"/工程/二层.zaz");
    ASSERT_NE(bar_->GetApplicationButton(), nullptr);
    ClickAt(Bar(), Centre(bar_->GetApplicationButton()->GetRect()));
    ASSERT_TRUE(bar_->IsMainPanelShown());
    CMFCRibbonPanelMenu* popup = bar_->GetActivePopup();
    ASSERT_NE(popup, nullptr);
    CMFCRibbonRecentFilesList* list = bar_->GetMainPanel()->GetRecentFilesList();
    EXPECT_EQ(list->GetFiles(), (std::vector<std::wstring>{L"/工程/二层.zaz", L"/工程/一层.zaz"}));
    EXPECT_EQ(list->GetParentWnd(), popup->GetSafeHwnd());

    // A click on the second row closes the menu and asks for that file's command.
    const RECT row = list->GetRowRect(1);
    ClickAtWithoutDispatchingCommands(popup->GetSafeHwnd(), Centre(row));
    EXPECT_FALSE(bar_->IsMainPanelShown());
    EXPECT_EQ(TakePostedCommands(frame_->GetSafeHwnd()), (std::vector<UINT>{ID_FILE_MRU_FILE1 + 1}));

    // A press outside the menu closes it without a command.
    ClickAt(Bar(), Centre(bar_->GetApplicationButton()->GetRect()));
    ASSERT_TRUE(bar_->IsMainPanelShown());
    POINT far{1300, 560};
    ::ClientToScreen(frame_->GetSafeHwnd(), &far);
    PlatformInjectMouseMove(far.x, far.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    PumpApp();
    EXPECT_FALSE(bar_->IsMainPanelShown());
    EXPECT_TRUE(TakePostedCommands(frame_->GetSafeHwnd()).empty());
}

TEST_F(RibbonBarTest, AFoldedPanelAtTheScreensRightEdgeOpensWithinTheScreen) {
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    // A narrow frame against the right edge folds its last panels there.
    const int width = 300;
    ::MoveWindow(frame_->GetSafeHwnd(), work.right - width, 0, width, 600, TRUE);
    PumpApp();
    CMFCRibbonPanel* last = Home()->GetPanel(Home()->GetPanelCount() - 1);
    ASSERT_TRUE(last->IsCollapsed());
    ClickAt(Bar(), Centre(last->GetDefaultButton()->GetRect()));
    ASSERT_TRUE(last->IsShownInPopup());
    RECT shown{};
    ::GetWindowRect(bar_->GetActivePopup()->GetSafeHwnd(), &shown);
    EXPECT_LE(shown.right, work.right);
    EXPECT_GE(shown.left, work.left);
    // Wider than the pop-up, so it still opens where the button is when there is room.
    const RECT button = last->GetDefaultButton()->GetRect();
    POINT corner{button.left, button.bottom};
    ::ClientToScreen(Bar(), &corner);
    EXPECT_LT(shown.left, corner.x);
    Key(VK_ESCAPE);

    const SIZE size{400, 200};
    const POINT inside = CMFCRibbonPanelMenu::KeptOnScreen(POINT{work.left + 10, work.top + 10}, size);
    EXPECT_EQ(inside.x, work.left + 10);
    EXPECT_EQ(inside.y, work.top + 10);
    const POINT corner2 = CMFCRibbonPanelMenu::KeptOnScreen(POINT{work.right - 5, work.bottom - 5}, size);
    EXPECT_EQ(corner2.x, work.right - size.cx);
    EXPECT_EQ(corner2.y, work.bottom - size.cy);
}

TEST_F(RibbonBarTest, ANarrowFrameCollapsesPanelsLastFirst) {
    std::vector<int> collapsedCounts;
    for (int width : {1400, 900, 700, 500, 300}) {
        Resize(width);
        int collapsed = 0;
        bool seenCollapsed = false;
        for (int i = 0; i < Home()->GetPanelCount(); ++i) {
            const bool isCollapsed = Home()->GetPanel(i)->IsCollapsed();
            // Collapsed panels are always the last ones.
            if (seenCollapsed) {
                EXPECT_TRUE(isCollapsed) << width << " panel " << i;
            }
            seenCollapsed = seenCollapsed || isCollapsed;
            collapsed += isCollapsed ? 1 : 0;
        }
        collapsedCounts.push_back(collapsed);
        // What is shown fits, as long as collapsing can make it fit.
        if (collapsed < Home()->GetPanelCount()) {
            RECT client{};
            ::GetClientRect(Bar(), &client);
            EXPECT_LE(Home()->GetPanel(Home()->GetPanelCount() - 1)->GetRect().right, client.right) << width;
        }
    }
    EXPECT_EQ(collapsedCounts.front(), 0);
    EXPECT_GT(collapsedCounts.back(), 0);
    EXPECT_TRUE(std::is_sorted(collapsedCounts.begin(), collapsedCounts.end()));

    // The collapsed panel's button shows its elements in a pop-up; a click there runs one.
    Resize(500);
    CMFCRibbonPanel* edit = nullptr;
    for (int i = 0; i < Home()->GetPanelCount(); ++i)
        if (Home()->GetPanel(i)->IsCollapsed() && Home()->GetPanel(i)->GetName() == L"编辑") edit = Home()->GetPanel(i);
    if (!edit) { // the first panel still fits: make the frame narrower still
        Resize(200);
        edit = Home()->GetPanel(0);
    }
    ASSERT_TRUE(edit->IsCollapsed());
    ClickAt(Bar(), Centre(edit->GetDefaultButton()->GetRect()));
    ASSERT_TRUE(edit->IsShownInPopup());
    CMFCRibbonPanelMenu* popup = bar_->GetActivePopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetElements().size(), static_cast<size_t>(edit->GetCount()));
    CMFCRibbonBaseElement* run = edit->GetElement(0);
    EXPECT_EQ(run->GetParentWnd(), popup->GetSafeHwnd());
    ClickAt(popup->GetSafeHwnd(), Centre(run->GetRect()));
    EXPECT_FALSE(edit->IsShownInPopup());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"frame"}));

    // Escape closes the pop-up; a press on the collapsed button while it is open closes it
    // too, without opening it again.
    ::SetFocus(frame_->GetActiveView()->GetSafeHwnd());
    ClickAt(Bar(), Centre(edit->GetDefaultButton()->GetRect()));
    ASSERT_TRUE(edit->IsShownInPopup());
    Key(VK_ESCAPE);
    EXPECT_FALSE(edit->IsShownInPopup());
    ClickAt(Bar(), Centre(edit->GetDefaultButton()->GetRect()));
    ASSERT_TRUE(edit->IsShownInPopup());
    ClickAt(Bar(), Centre(edit->GetDefaultButton()->GetRect()));
    EXPECT_FALSE(edit->IsShownInPopup());

    // Widening the frame again restores every panel.
    Resize(1400);
    for (int i = 0; i < Home()->GetPanelCount(); ++i) EXPECT_FALSE(Home()->GetPanel(i)->IsCollapsed()) << i;
}

TEST_F(RibbonBarTest, KeyTipsFollowAltAndRunWhatIsTyped) {
    ::SetFocus(frame_->GetActiveView()->GetSafeHwnd());
    PumpApp();
    Key(VK_MENU);
    ASSERT_EQ(bar_->GetKeyTipLevel(), CMFCRibbonBar::KeyTipsTop);
    // The second category's keys switch to it and show its key tips.
    Key('T');
    EXPECT_EQ(bar_->GetActiveCategory(), bar_->GetCategory(2));
    EXPECT_EQ(bar_->GetKeyTipLevel(), CMFCRibbonBar::KeyTipsCategory);
    Key(VK_ESCAPE);
    EXPECT_EQ(bar_->GetKeyTipLevel(), CMFCRibbonBar::KeyTipsTop);
    Key('H');
    EXPECT_EQ(bar_->GetActiveCategory(), Home());
    // An element's keys run it and end key-tip mode.
    Key('R');
    EXPECT_EQ(bar_->GetKeyTipLevel(), CMFCRibbonBar::KeyTipsOff);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"frame"}));
    // Keys without key tips are the view's again.
    auto* view = static_cast<TestView*>(frame_->GetActiveView());
    view->keysSeen.clear();
    Key('R');
    EXPECT_EQ(view->keysSeen, (std::vector<UINT>{'R'}));

    // Two-letter keys of a collapsed panel open its pop-up, whose elements get key tips.
    Resize(200);
    ASSERT_TRUE(Home()->GetPanel(0)->IsCollapsed());
    Calls().clear();
    Key(VK_MENU);
    Key('H');
    Key('Z');
    EXPECT_EQ(bar_->GetKeyTipLevel(), CMFCRibbonBar::KeyTipsCategory); // waits for the second letter
    Key('E');
    ASSERT_TRUE(Home()->GetPanel(0)->IsShownInPopup());
    EXPECT_EQ(bar_->GetKeyTipLevel(), CMFCRibbonBar::KeyTipsPopup);
    Key('R');
    EXPECT_FALSE(Home()->GetPanel(0)->IsShownInPopup());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"frame"}));

    // Alt pressed with another key is no key-tip request; Alt again ends key tips.
    PlatformInjectKey(VK_MENU, TRUE, 0, 0);
    PlatformInjectKey(VK_F4 + 1, TRUE, 0, 0);
    PlatformInjectKey(VK_F4 + 1, FALSE, 0, 0);
    PlatformInjectKey(VK_MENU, FALSE, 0, 0);
    PumpApp();
    EXPECT_EQ(bar_->GetKeyTipLevel(), CMFCRibbonBar::KeyTipsOff);
    Key(VK_MENU);
    EXPECT_EQ(bar_->GetKeyTipLevel(), CMFCRibbonBar::KeyTipsTop);
    Key(VK_MENU);
    EXPECT_EQ(bar_->GetKeyTipLevel(), CMFCRibbonBar::KeyTipsOff);
}

// Key tips answer an Alt pressed and released alone in the frame's own window. Keys of the
// program's other windows reach the frame too (for its accelerators), so an Alt that went to
// a form, or whose release went somewhere else than its press, must not show them: Alt+F4 on
// a form gives the press to the form and, the form gone, the release to the frame.
TEST_F(RibbonBarTest, KeyTipsOnlyForAnAltPressedAndReleasedAloneInTheFrame) {
    HWND view = frame_->GetActiveView()->GetSafeHwnd();
    CWnd form;
    // AltDownUnread: the press is queued and read only after the next steps (a window manager's
    // close of the form can come first).
    enum Step { FocusView, FocusBar, FocusForm, CloseForm, AltDown, AltDownUnread, AltUp, OtherKey };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        CMFCRibbonBar::KeyTipLevel expected;
    };
    const std::vector<Case> cases = {
        {"Alt alone in the frame", {FocusView, AltDown, AltUp}, CMFCRibbonBar::KeyTipsTop},
        {"Alt with another key between", {FocusView, AltDown, OtherKey, AltUp}, CMFCRibbonBar::KeyTipsOff},
        {"Alt pressed on a form that closes, released in the frame",
         {FocusForm, AltDown, CloseForm, AltUp},
         CMFCRibbonBar::KeyTipsOff},
        {"Alt pressed on a form still open, released in the frame",
         {FocusForm, AltDown, FocusView, AltUp},
         CMFCRibbonBar::KeyTipsOff},
        {"Alt pressed in the frame, released on a form", {FocusView, AltDown, FocusForm, AltUp},
         CMFCRibbonBar::KeyTipsOff},
        {"Alt pressed in the view, released with the focus moved to the bar", {FocusView, AltDown, FocusBar, AltUp},
         CMFCRibbonBar::KeyTipsOff},
        {"Alt pressed on a form that closes before the press is read",
         {FocusForm, AltDownUnread, CloseForm, AltUp},
         CMFCRibbonBar::KeyTipsOff},
        {"Alt pressed in the view, the focus away to a form and back before the release",
         {FocusView, AltDown, FocusForm, FocusView, AltUp},
         CMFCRibbonBar::KeyTipsOff},
        {"Alt pressed and released on a form", {FocusForm, AltDown, AltUp}, CMFCRibbonBar::KeyTipsOff},
        {"a release whose press never came", {FocusView, AltUp}, CMFCRibbonBar::KeyTipsOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Step step : c.steps) {
            switch (step) {
            case FocusView:
                ::SetFocus(view);
                break;
            case FocusBar:
                ::SetFocus(Bar());
                break;
            case FocusForm:
                if (!form.GetSafeHwnd())
                    ASSERT_TRUE(form.CreateEx(0, AfxRegisterWndClass(0), L"打印", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                                              100, 300, 200, frame_->GetSafeHwnd(), nullptr));
                ::SetFocus(form.GetSafeHwnd());
                break;
            case CloseForm: // the frame, active again, gives its view the focus
                form.DestroyWindow();
                ::SetFocus(view);
                break;
            case AltDown:
            case AltDownUnread:
                PlatformInjectKey(VK_MENU, TRUE, 0, 0);
                break;
            case AltUp:
                PlatformInjectKey(VK_MENU, FALSE, 0, 0);
                break;
            case OtherKey:
                PlatformInjectKey(VK_F4 + 1, TRUE, 0, 0);
                PlatformInjectKey(VK_F4 + 1, FALSE, 0, 0);
                break;
            }
            if (step != AltDownUnread) PumpApp();
        }
        EXPECT_EQ(bar_->GetKeyTipLevel(), c.expected);
        bar_->HideKeyTips();
        if (form.GetSafeHwnd()) form.DestroyWindow();
    }

    // After a forgotten press, Alt alone still gives key tips whose letters run the command
    // (the home category's keys, then its first button's).
    ::SetFocus(view);
    PumpApp();
    Calls().clear();
    Key(VK_MENU);
    ASSERT_EQ(bar_->GetKeyTipLevel(), CMFCRibbonBar::KeyTipsTop);
    Key('H');
    Key('R');
    EXPECT_EQ(bar_->GetKeyTipLevel(), CMFCRibbonBar::KeyTipsOff);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"frame"}));
}

TEST_F(RibbonBarTest, TheWindows7LookChangesTheApplicationButton) {
    CMFCRibbonApplicationButton* button = bar_->GetApplicationButton();
    HDC hdc = ::GetDC(Bar());
    HGDIOBJ oldFont = ::SelectObject(hdc, bar_->GetFont());
    CDC dc(hdc);
    const SIZE square = button->GetRegularSize(&dc);
    bar_->SetWindows7Look(TRUE);
    EXPECT_TRUE(bar_->IsWindows7Look());
    const SIZE tab = button->GetRegularSize(&dc);
    ::SelectObject(hdc, oldFont);
    ::ReleaseDC(Bar(), hdc);
    // The Windows 7 look shows the main category's name, which is wider than the picture.
    EXPECT_GT(tab.cx, square.cx);
    EXPECT_EQ(button->GetRect().right - button->GetRect().left, tab.cx);
    bar_->SetWindows7Look(FALSE);
    EXPECT_EQ(button->GetRect().right - button->GetRect().left, square.cx);
}

} // namespace

namespace {

CMFCRibbonCustomizeDialog* g_customizing = nullptr;
bool g_sawDialog = false;

int RowOf(HWND dialog, int list, UINT id) {
    const LRESULT count = SendDlgItemMessageW(dialog, list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        if (static_cast<UINT>(SendDlgItemMessageW(dialog, list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == id)
            return static_cast<int>(i);
    return -1;
}

// Runs inside the dialog's modal loop: add 32835, take the first quick-access command off,
// add 32835 again (no double), then OK.
void CALLBACK DriveCustomizeDialog(HWND hWnd, UINT, UINT_PTR id, DWORD) {
    KillTimer(hWnd, id);
    HWND dialog = g_customizing ? g_customizing->GetSafeHwnd() : nullptr;
    if (!dialog) return;
    g_sawDialog = true;
    using D = CMFCRibbonCustomizeDialog;
    const int row = RowOf(dialog, D::IdCommands, 32835);
    SendDlgItemMessageW(dialog, D::IdCommands, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageW(dialog, WM_COMMAND, D::IdAdd, 0);
    SendMessageW(dialog, WM_COMMAND, D::IdAdd, 0);
    SendDlgItemMessageW(dialog, D::IdQuickAccess, LB_SETCURSEL, 0, 0);
    SendMessageW(dialog, WM_COMMAND, D::IdRemove, 0);
    SendMessageW(dialog, WM_COMMAND, IDOK, 0);
}

TEST_F(RibbonBarTest, TheCustomizeDialogChangesTheQuickAccessCommands) {
    auto dialog = std::make_unique<CMFCRibbonCustomizeDialog>(frame_, bar_.get());
    const std::vector<UINT> available = dialog->GetAvailableCommands();
    EXPECT_NE(std::find(available.begin(), available.end(), 32835u), available.end());
    EXPECT_NE(std::find(available.begin(), available.end(), 32882u), available.end()); // the menu's bottom button
    EXPECT_EQ(std::find(available.begin(), available.end(), 0u), available.end());
    g_customizing = dialog.get();
    g_sawDialog = false;
    ::SetTimer(frame_->GetSafeHwnd(), 77, 10, &DriveCustomizeDialog);
    EXPECT_EQ(dialog->DoModal(), IDOK);
    g_customizing = nullptr;
    EXPECT_TRUE(g_sawDialog);
    std::vector<UINT> ids;
    bar_->GetQuickAccessCommands(ids);
    EXPECT_EQ(ids, (std::vector<UINT>{57600, 57603, 99999, 32835}));
    ASSERT_EQ(bar_->GetQuickAccessCount(), 3);
    EXPECT_EQ(bar_->GetQuickAccessElement(2)->GetID(), 32835u);
}

} // namespace

namespace {

// A button of the kind the host derives: its own image drawing and its own pop-up.
class OwnButton : public CMFCRibbonButton {
public:
    OwnButton() : CMFCRibbonButton(0, L"组", -1, 0) {}
    int popups = 0;
    std::vector<std::pair<RibbonImageType, RECT>> images;
    void OnShowPopupMenu() override { ++popups; }
    void DrawImage(CDC* pDC, RibbonImageType type, RECT rectImage) override {
        images.emplace_back(type, rectImage);
        CMFCRibbonButton::DrawImage(pDC, type, rectImage);
    }
};

TEST_F(RibbonBarTest, DerivedButtonsDrawTheirImagesAndShowTheirOwnPopups) {
    auto* own = new OwnButton;
    // A menu only so that the arrow shows and the pop-up is asked for.
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 1, L"");
    own->SetMenu(menu);
    Home()->GetPanel(1)->Add(own);
    bar_->RecalcLayout();
    ::UpdateWindow(Bar());
    ASSERT_FALSE(own->images.empty());
    EXPECT_EQ(own->images.back().first, CMFCRibbonBaseElement::RibbonImageLarge);
    const RECT image = own->images.back().second;
    EXPECT_EQ(image.right - image.left, 32);
    EXPECT_EQ(image.bottom - image.top, 32);
    EXPECT_GE(image.left, own->GetRect().left);
    EXPECT_LE(image.right, own->GetRect().right);

    // Without a command of its own the whole button opens the pop-up; nothing is posted.
    ClickAt(Bar(), Centre(own->GetRect()));
    EXPECT_EQ(own->popups, 1);
    // It stays pressed until its pop-up says it closed.
    EXPECT_TRUE(own->IsPressed());
    own->SetPressed(FALSE);
    own->Redraw();
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(TakePostedCommands(frame_->GetSafeHwnd()).empty());
}

TEST_F(RibbonBarTest, SubItemsDropDownAsAMenuAndTheChosenOneRuns) {
    auto* group = new CMFCRibbonButton(0, L"组", 0, -1);
    group->AddSubItem(new CMFCRibbonButton(kAllFour, L"一", 1, -1));
    group->AddSubItem(new CMFCRibbonButton(kFrameApp, L"二", 2, -1));
    Home()->GetPanel(1)->Add(group);
    bar_->RecalcLayout();
    EXPECT_EQ(bar_->FindByID(kFrameApp, TRUE, TRUE), Home()->GetPanel(0)->GetElement(0)); // the first one
    std::vector<CMFCRibbonBaseElement*> found;
    bar_->GetElementsByID(kFrameApp, found);
    EXPECT_EQ(found.size(), 3u); // the panel's, the sub-item, the quick-access copy

    // Keys queued before the menu opens choose its second item.
    for (UINT vk : {VK_DOWN, VK_DOWN, VK_RETURN}) {
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
    }
    group->OnShowPopupMenu();
    EXPECT_FALSE(group->IsDroppedDown());
    PumpApp();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"frame"}));

    // Copies are deep: the copy keeps its sub-items after the source is gone.
    std::unique_ptr<CMFCRibbonBaseElement> copy = group->CreateCopy();
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(Home()->GetPanel(1)->Remove(Home()->GetPanel(1)->GetIndex(group), TRUE));
    auto* copied = dynamic_cast<CMFCRibbonButton*>(copy.get());
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->GetSubItemCount(), 2);
    EXPECT_EQ(copied->GetSubItem(1)->GetText(), L"二");
    EXPECT_EQ(copied->GetSubItem(1)->GetParentElement(), copied);
    EXPECT_EQ(copied->GetImageIndex(FALSE), 0);
    EXPECT_EQ(copied->FindByID(kFrameApp), copied->GetSubItem(1));
}

TEST_F(RibbonBarTest, UpdateHandlersRenameButtons) {
    // Found also while another category is shown.
    ASSERT_TRUE(bar_->SetActiveCategory(bar_->GetCategory(2)));
    CMFCRibbonBaseElement* elem = bar_->FindByID(32835);
    ASSERT_NE(elem, nullptr);
    ASSERT_TRUE(bar_->SetActiveCategory(Home()));
    CMFCRibbonCmdUI state;
    state.m_pUpdated = elem;
    state.SetText(L"关闭三维");
    EXPECT_EQ(elem->GetText(), L"关闭三维");
    state.SetRadio(TRUE);
    EXPECT_TRUE(elem->IsChecked());
    state.Enable(FALSE);
    EXPECT_TRUE(elem->IsDisabled());
    CAccessibilityData data;
    ASSERT_TRUE(elem->SetACCData(nullptr, data));
    EXPECT_EQ(data.m_strAccName, L"关闭三维");
    EXPECT_EQ(data.m_nAccRole, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(data.m_bAccState, static_cast<UINT>(STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_CHECKED));
    RECT screen = elem->GetRect();
    ::MapWindowPoints(Bar(), nullptr, reinterpret_cast<POINT*>(&screen), 2);
    EXPECT_EQ(data.m_rectAccLocation.left, screen.left);
    EXPECT_EQ(data.m_rectAccLocation.bottom, screen.bottom);
    state.m_pUpdated = nullptr; // nothing to change: no crash
    state.SetText(L"x");
    // The longer text gets its room once the bar has laid out again; the next panel moves.
    const LONG nextLeft = Home()->GetPanel(2)->GetRect().left;
    CMFCRibbonCmdUI longer;
    longer.m_pUpdated = bar_->FindByID(32836);
    longer.SetText(L"平面图与立面图与剖面图");
    PumpApp();
    EXPECT_GT(Home()->GetPanel(2)->GetRect().left, nextLeft);
}

// Pixels of the bar as drawn in memory: the strip's image, its transparent border, the
// highlighted face under the mouse, and key tips.
TEST_F(RibbonBarTest, TheBarDrawsImagesFacesAndKeyTips) {
    auto pixel = [&](POINT p) {
        ::UpdateWindow(Bar());
        HDC hdc = ::GetDC(Bar());
        const COLORREF c = ::GetPixel(hdc, p.x, p.y);
        ::ReleaseDC(Bar(), hdc);
        return c;
    };
    ::RedrawWindow(Bar(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    CMFCRibbonBaseElement* run = bar_->FindByID(kFrameApp);
    const RECT r = run->GetRect();
    const int cx = (r.left + r.right) / 2;
    // Image 0 of the large strip: a red square inside a magenta border that is transparent.
    EXPECT_EQ(pixel(POINT{cx, r.top + 3 + 16}), RGB(200, 30, 30));
    EXPECT_EQ(pixel(POINT{cx, r.top + 3}), RibbonFlatLook::kCategoryFace);
    // The small image of the second button is image 1 (green).
    CMFCRibbonBaseElement* small = bar_->FindByID(kDisabledInView);
    EXPECT_EQ(pixel(POINT{small->GetRect().left + 3 + 8, (small->GetRect().top + small->GetRect().bottom) / 2}),
              RGB(30, 160, 30));
    // Under the mouse the face lights up; a corner shows it.
    const POINT corner{r.left + 1, r.bottom - 2};
    EXPECT_EQ(pixel(corner), RibbonFlatLook::kCategoryFace);
    POINT screen = Centre(r);
    ::ClientToScreen(Bar(), &screen);
    PlatformInjectMouseMove(screen.x, screen.y, 0);
    PumpApp();
    EXPECT_EQ(pixel(corner), RibbonFlatLook::kHighlight);
    // Key tips are drawn at the elements of the level shown.
    bar_->ShowKeyTips(CMFCRibbonBar::KeyTipsCategory);
    EXPECT_EQ(pixel(POINT{cx, r.bottom - 4}), RibbonFlatLook::kKeyTipFace);
    bar_->HideKeyTips();
    EXPECT_NE(pixel(POINT{cx, r.bottom - 4}), RibbonFlatLook::kKeyTipFace);
}

TEST_F(RibbonBarTest, HoveringShowsTheTooltipWithItsDescription) {
    auto hover = [&](CMFCRibbonBaseElement* elem) {
        POINT p = Centre(elem->GetRect());
        ::ClientToScreen(Bar(), &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        PumpApp();
        EXPECT_TRUE(bar_->GetShownToolTip().empty()); // not before the hover time
        const ULONGLONG end = GetTickCount64() + 3000;
        while (bar_->GetShownToolTip().empty() && GetTickCount64() < end) {
            PumpApp();
            Sleep(20);
        }
    };
    hover(bar_->FindByID(kFrameApp));
    EXPECT_EQ(bar_->GetShownToolTip(), L"运行命令\n运行一个命令");
    // An element without a tip of its own shows its text.
    hover(bar_->FindByID(32836));
    EXPECT_EQ(bar_->GetShownToolTip(), L"平面");
    // A press hides it.
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PumpApp();
    EXPECT_TRUE(bar_->GetShownToolTip().empty());
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    PumpApp();
}

// A click that comes before the hover time: the tip would come up after the command ran,
// over the window or the menu the click opened. It waits until the mouse moves on.
TEST_F(RibbonBarTest, AClickedElementShowsNoTipUntilTheMouseMovesOn) {
    auto pumpFor = [](ULONGLONG ms) {
        const ULONGLONG end = GetTickCount64() + ms;
        while (GetTickCount64() < end) {
            PumpApp();
            Sleep(20);
        }
    };
    auto moveTo = [&](CMFCRibbonBaseElement* elem) {
        POINT p = Centre(elem->GetRect());
        ::ClientToScreen(Bar(), &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        PumpApp();
    };
    CMFCRibbonBaseElement* run = bar_->FindByID(kFrameApp);
    moveTo(run);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    PumpApp();
    pumpFor(1200); // well past the hover time
    EXPECT_TRUE(bar_->GetShownToolTip().empty());
    // Another element has its tip again, after its own hover time.
    moveTo(bar_->FindByID(32836));
    const ULONGLONG end = GetTickCount64() + 3000;
    while (bar_->GetShownToolTip().empty() && GetTickCount64() < end) {
        PumpApp();
        Sleep(20);
    }
    EXPECT_EQ(bar_->GetShownToolTip(), L"平面");
    // And the clicked one too, once the mouse came back to it.
    moveTo(run);
    const ULONGLONG back = GetTickCount64() + 3000;
    while (bar_->GetShownToolTip().empty() && GetTickCount64() < back) {
        PumpApp();
        Sleep(20);
    }
    EXPECT_EQ(bar_->GetShownToolTip(), L"运行命令\n运行一个命令");
}

// Every cut of the real definition, and definitions with bytes changed, load what they can
// and never more than the whole (the sanitizers watch the rest).
TEST_F(RibbonBarTest, CutAndDamagedDefinitionsLoadSafely) {
    HMODULE module = AfxGetResourceHandle();
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(307), RT_RIBBON);
    ASSERT_NE(found, nullptr);
    const std::string whole(static_cast<const char*>(LockResource(LoadResource(module, found))),
                            SizeofResource(module, found));
    const size_t end = whole.rfind("</ribbon>");
    ASSERT_NE(end, std::string::npos);
    CMFCRibbonBar bar;
    ASSERT_TRUE(bar.Create(frame_, WS_CHILD, 1234));
    for (size_t cut = 0; cut < whole.size(); cut += 17) {
        const BOOL ok = bar.LoadFromBuffer(whole.substr(0, cut));
        if (cut < end + 9) {
            EXPECT_FALSE(ok) << cut;
        }
        EXPECT_LE(bar.GetCategoryCount(), 3) << cut;
    }
    EXPECT_TRUE(bar.LoadFromBuffer(whole));
    EXPECT_EQ(bar.GetCategoryCount(), 3);
    // Bytes replaced by others, at spread places.
    unsigned seed = 12345;
    const char noise[] = {'<', '>', '"', '&', '/', '\0', '\xFF', '=', ' ', '#'};
    for (int round = 0; round < 60; ++round) {
        std::string damaged = whole;
        for (int k = 0; k < 3; ++k) {
            seed = seed * 1103515245u + 12345u;
            const size_t at = (seed >> 8) % damaged.size();
            seed = seed * 1103515245u + 12345u;
            damaged[at] = noise[(seed >> 8) % sizeof(noise)];
        }
        bar.LoadFromBuffer(damaged);
        EXPECT_LE(bar.GetCategoryCount(), 3) << round;
        bar.RecalcLayout();
    }
}

void CALLBACK EscapeStuckMenu(HWND hWnd, UINT, UINT_PTR id, DWORD) {
    KillTimer(hWnd, id);
    PlatformInjectKey(VK_ESCAPE, TRUE, 0, 0);
    PlatformInjectKey(VK_ESCAPE, FALSE, 0, 0);
}

// The arrow of a menu item that has sub-items opens them as a menu over the application
// menu; the chosen sub-item's command goes to the frame and both close.
TEST_F(RibbonBarTest, ASubItemOfTheApplicationMenuRunsFromItsMenu) {
    auto* open = dynamic_cast<CMFCRibbonButton*>(bar_->FindByID(57601));
    ASSERT_NE(open, nullptr);
    open->AddSubItem(new CMFCRibbonButton(kFrameApp, L"运行"), 0); // a command the frame answers
    ClickAt(Bar(), Centre(bar_->GetApplicationButton()->GetRect()));
    ASSERT_TRUE(bar_->IsMainPanelShown());
    const RECT arrow = open->GetMenuRect();
    ASSERT_LT(arrow.left, arrow.right);
    EXPECT_LT(arrow.right - arrow.left, open->GetRect().right - open->GetRect().left); // split
    POINT p = Centre(arrow);
    ::ClientToScreen(bar_->GetActivePopup()->GetSafeHwnd(), &p);
    PlatformInjectMouseMove(p.x, p.y, 0);
    PumpApp();
    // The press opens the menu; the keys queued behind it choose its first item. A timer
    // closes a menu that would wait for more.
    ::SetTimer(frame_->GetSafeHwnd(), 78, 2000, &EscapeStuckMenu);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    for (UINT vk : {VK_DOWN, VK_RETURN}) {
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
    }
    PumpUntilCommand();
    ::KillTimer(frame_->GetSafeHwnd(), 78);
    EXPECT_FALSE(bar_->IsMainPanelShown());
    EXPECT_EQ(TakePostedCommands(frame_->GetSafeHwnd()), (std::vector<UINT>{kFrameApp}));
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    PumpApp();
}

} // namespace

// The extended application's start-up helpers: its managers are made once, the tooltip
// manager hands each kind of tooltip its class and parameters, and the context-menu
// manager keeps named menus from the resources.
#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

using AppManagers = AfxTest;

TEST_F(AppManagers, EachManagerIsMadeOnceAndLivesWithTheApplication) {
    TestApp app;
    EXPECT_TRUE(app.InitContextMenuManager());
    EXPECT_TRUE(app.InitShellManager());
    EXPECT_TRUE(app.InitKeyboardManager());
    EXPECT_TRUE(app.InitTooltipManager());
    CContextMenuManager* menus = app.GetContextMenuManager();
    CTooltipManager* tips = app.GetTooltipManager();
    EXPECT_FALSE(app.InitContextMenuManager()) << "made already";
    EXPECT_FALSE(app.InitShellManager());
    EXPECT_FALSE(app.InitKeyboardManager());
    EXPECT_FALSE(app.InitTooltipManager());
    EXPECT_EQ(app.GetContextMenuManager(), menus) << "the same one as before";
    EXPECT_EQ(app.GetTooltipManager(), tips);
    EXPECT_NE(app.GetShellManager(), nullptr);
    EXPECT_NE(app.GetKeyboardManager(), nullptr);

    // Asking before start-up made it makes it.
    TestApp late;
    EXPECT_NE(late.GetTooltipManager(), nullptr);
    EXPECT_FALSE(late.InitTooltipManager());
}

TEST_F(AppManagers, TooltipsOfEveryKindTakeTheClassAndTheVisualManagersTheme) {
    CTooltipManager tips;
    EXPECT_EQ(tips.GetTooltipClass(AFX_TOOLTIP_TYPE_RIBBON), nullptr) << "nothing set: the plain tooltip";
    EXPECT_FALSE(tips.GetTooltipParams(AFX_TOOLTIP_TYPE_RIBBON).m_bVislManagerTheme);

    CMFCToolTipInfo params;
    params.m_bVislManagerTheme = TRUE;
    tips.SetTooltipParams(AFX_TOOLTIP_TYPE_ALL, RUNTIME_CLASS(CMFCToolTipCtrl), &params);
    params.m_bVislManagerTheme = FALSE; // the manager keeps its own copy
    const UINT kinds[] = {AFX_TOOLTIP_TYPE_DEFAULT,   AFX_TOOLTIP_TYPE_TOOLBAR,   AFX_TOOLTIP_TYPE_TAB,
                          AFX_TOOLTIP_TYPE_MINIFRAME, AFX_TOOLTIP_TYPE_DOCKBAR,   AFX_TOOLTIP_TYPE_EDIT,
                          AFX_TOOLTIP_TYPE_BUTTON,    AFX_TOOLTIP_TYPE_TOOLBOX,   AFX_TOOLTIP_TYPE_PLANNER,
                          AFX_TOOLTIP_TYPE_RIBBON,    AFX_TOOLTIP_TYPE_CAPTIONBAR};
    for (UINT kind : kinds) {
        EXPECT_EQ(tips.GetTooltipClass(kind), RUNTIME_CLASS(CMFCToolTipCtrl)) << kind;
        EXPECT_TRUE(tips.GetTooltipParams(kind).m_bVislManagerTheme) << kind;
    }

    // One kind set again keeps the others as they were; no parameters means the defaults.
    tips.SetTooltipParams(AFX_TOOLTIP_TYPE_TAB);
    EXPECT_EQ(tips.GetTooltipClass(AFX_TOOLTIP_TYPE_TAB), nullptr);
    EXPECT_FALSE(tips.GetTooltipParams(AFX_TOOLTIP_TYPE_TAB).m_bVislManagerTheme);
    EXPECT_TRUE(tips.GetTooltipParams(AFX_TOOLTIP_TYPE_RIBBON).m_bVislManagerTheme);

    // The class makes a tooltip window object that carries the parameters it is given.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CMFCToolTipCtrl)->CreateObject());
    auto* tip = dynamic_cast<CMFCToolTipCtrl*>(made.get());
    ASSERT_NE(tip, nullptr);
    const CMFCToolTipInfo given = tips.GetTooltipParams(AFX_TOOLTIP_TYPE_RIBBON);
    tip->SetParams(&given);
    EXPECT_TRUE(tip->GetParams().m_bVislManagerTheme);
}

// Before the state is loaded a program names its edit menu: resource 119 under the text of
// string 306.
TEST_F(AppManagers, ContextMenusAreKeptByNameFromTheResources) {
    CContextMenuManager menus;
    wchar_t name[64] = L"";
    ASSERT_GT(::LoadStringW(AfxGetResourceHandle(), 306, name, 64), 0);
    ASSERT_TRUE(menus.AddMenu(name, 119));
    UINT resId = 0;
    HMENU menu = menus.GetMenuByName(L"编辑", &resId);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(resId, 119u);
    EXPECT_EQ(menus.GetMenuById(119), menu);
    HMENU popup = ::GetSubMenu(menu, 0);
    ASSERT_NE(popup, nullptr);
    const UINT ids[] = {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE};
    ASSERT_EQ(::GetMenuItemCount(popup), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(::GetMenuItemID(popup, i), ids[i]);

    EXPECT_FALSE(menus.AddMenu(L"无", 4242)) << "no such menu";
    EXPECT_EQ(menus.GetMenuByName(L"无"), nullptr);
    EXPECT_FALSE(menus.AddMenu(nullptr, 119));
    EXPECT_EQ(menus.GetMenuByName(nullptr), nullptr);
    // The same name again replaces the menu (the old one is freed).
    ASSERT_TRUE(menus.AddMenu(L"编辑", 119));
    EXPECT_NE(menus.GetMenuByName(L"编辑"), nullptr);
}

} // namespace

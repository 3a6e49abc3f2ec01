// The placement form as the side pane shows it: caption, tabs and visible pages by edition, the
// switch between tabs, the wall-table page laid out by its one container, the wall types of the
// current floor in the wall-table tree, the typed values that survive the form's window, and
// the one instance the button makes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/module_forms.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/forms/placement_form/wall_table_pick.h"
#include "plugins/durvane/walltable/wall_table.h"
#include "plugins/korvath/common/tests/null_editor.h"

namespace durvane {
namespace {

using testing::WallHost;

constexpr std::int32_t kFormworkTag = 0x3130306D; // "m001"

// The side pane: a window of its own into which the editor embeds the panel it is given.
class PaneEditor final : public korvath::testing::NullEditor {
public:
    ui::Form pane;
    ui::Control* shown = nullptr;
    int shows = 0;
    PaneEditor() { pane.ShowModeless(nullptr); }
    LRESULT ShowPanel(ui::Control* form) override {
        ++shows;
        shown = form;
        if (auto* f = dynamic_cast<ui::Form*>(form)) {
            RECT r{0, 0, 320, 700};
            f->ShowEmbedded(pane.Hwnd(), &r);
        }
        return 0;
    }
};

std::wstring Caption(ui::Form& form) {
    wchar_t text[32] = {};
    form.GetText(text, 32);
    return text;
}

class PlaceWallForm : public ::testing::Test {
protected:
    void SetUp() override {
        host.document.editor = &editor;
        ClearWallTable();
        ModuleWallForms().placementForm.reset();
    }
    void TearDown() override {
        ModuleWallForms().placementForm.reset();
        ClearWallTable();
    }
    FZQiangForm& Shown() {
        ShowPlaceWallForm();
        EXPECT_NE(PlaceWallFormInstance(), nullptr);
        return *PlaceWallFormInstance();
    }
    WallHost host;
    PaneEditor editor;
};

TEST_F(PlaceWallForm, TheFormworkEditionOffersOnlyTheStructuralTab) {
    host.app.editionTag = kFormworkTag;
    FZQiangForm& form = Shown();
    ASSERT_NE(form.Hwnd(), nullptr);
    EXPECT_EQ(Caption(form), L"柱墙放置");
    EXPECT_EQ(form.tabs.GetTabCount(), 1);
    EXPECT_TRUE(form.columnWalls.IsVisible());
    EXPECT_TRUE(form.secondaryWalls.IsVisible());
    EXPECT_FALSE(form.wallTable.IsVisible());
    EXPECT_FALSE(form.sections.IsVisible());
    EXPECT_FALSE(form.openings.IsVisible());
    EXPECT_EQ(form.secondaryWalls.FieldHeight(), 120);
}

TEST_F(PlaceWallForm, TheFullEditionOpensOnTheWallTable) {
    FZQiangForm& form = Shown();
    EXPECT_EQ(Caption(form), L"墙放置");
    EXPECT_EQ(form.tabs.GetTabCount(), 4);
    EXPECT_EQ(form.tabs.GetSelectedIndex(), 0);
    EXPECT_TRUE(form.wallTable.IsVisible());
    EXPECT_FALSE(form.columnWalls.IsVisible());
    EXPECT_FALSE(form.secondaryWalls.IsVisible());
    // Switching: every page hidden first, then the chosen tab's.
    form.OnTabSelecting(nullptr, nullptr);
    EXPECT_FALSE(form.wallTable.IsVisible());
    form.ShowPagesOf(3);
    EXPECT_TRUE(form.columnWalls.IsVisible());
    EXPECT_TRUE(form.secondaryWalls.IsVisible());
    EXPECT_FALSE(form.wallTable.IsVisible());
    form.OnTabSelecting(nullptr, nullptr);
    form.ShowPagesOf(0);
    EXPECT_TRUE(form.wallTable.IsVisible());
    EXPECT_FALSE(form.columnWalls.IsVisible());
}

TEST_F(PlaceWallForm, TheTreeListsTheTypesThatReachIntoTheFloor) {
    host.database.Floor(WallHost::kFloor).bottomElevation = 3000;
    host.database.Floor(WallHost::kFloor).storeyHeight = 3000;
    WallTableRows& rows = WallTableFor(1);
    rows.clear();
    WallTableRow low, here, all;
    low.name = L"Q1", low.from = 0, low.to = 3000;
    here.name = L"Q2", here.from = 2000, here.to = 4000, here.thickness = 250;
    all.name = L"Q3", all.from = WallTableRow::kFoundation, all.to = WallTableRow::kTop;
    rows = {low, here, all};
    FZQiangForm& form = Shown();
    // The pane's notice of another floor or building lists the tree again.
    NMHDR notice{editor.pane.Hwnd(), 0, FZQiangForm::kFloorChangedCode};
    SendMessageW(form.Hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    ASSERT_EQ(form.wallTable.listed.size(), 2u);
    EXPECT_EQ(form.wallTable.listed[0]->name, L"Q2");
    EXPECT_EQ(WallTypeItemText(*form.wallTable.listed[0]), L"Q2 250 2.000～4.000");
    EXPECT_EQ(WallTypeItemText(*form.wallTable.listed[1]), L"Q3 200 基础～顶");
}

// A child's rectangle in its parent's client coordinates.
RECT InParent(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void ExpectRect(const RECT& r, int left, int top, int right, int bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

// The wall-table page holds one container, which lays the toolbar and the tree out whenever the
// page is resized: the bar across the top at the page's width, the tree in the rest.
TEST_F(PlaceWallForm, TheWallTablePageIsOneContainerThatLaysOutTheBarAndTheTree) {
    QiangBiao_Control& page = Shown().wallTable;
    ASSERT_EQ(page.Children(), (std::vector<ui::Control*>{&page.container}));
    ASSERT_EQ(page.container.Children(), (std::vector<ui::Control*>{&page.toolbar, &page.tree}));
    ASSERT_NE(page.container.Hwnd(), nullptr);
    EXPECT_EQ(GetParent(page.container.Hwnd()), page.Hwnd());
    EXPECT_EQ(GetParent(page.toolbar.Hwnd()), page.container.Hwnd());
    EXPECT_EQ(GetParent(page.tree.Hwnd()), page.container.Hwnd());
    for (const SIZE size : {SIZE{300, 500}, SIZE{260, 420}}) {
        page.SetBounds(0, 0, size.cx, size.cy);
        RECT client{};
        GetClientRect(page.Hwnd(), &client);
        ExpectRect(InParent(page.container.Hwnd()), 0, 0, client.right, client.bottom);
        const int bar = page.toolbar.BarHeight();
        ASSERT_GT(bar, 0);
        ExpectRect(InParent(page.toolbar.Hwnd()), 0, 0, client.right, bar);
        ExpectRect(InParent(page.tree.Hwnd()), 0, bar, client.right, client.bottom);
    }
}

TEST_F(PlaceWallForm, OneInstanceWhoseTypedValuesOutliveItsWindow) {
    host.app.editionTag = kFormworkTag;
    FZQiangForm& form = Shown();
    form.columnWalls.nameBox.SetText(L"GZ7+");
    EXPECT_EQ(form.columnWalls.storedName, L"GZ7+");
    EXPECT_EQ(ColumnWallNameCounter(), 7);
    // Another panel takes the pane: the form's window goes, the object stays.
    HWND first = form.Hwnd();
    DestroyWindow(first);
    EXPECT_FALSE(IsWindow(first));
    FZQiangForm& again = Shown();
    EXPECT_EQ(&again, &form);
    EXPECT_EQ(editor.shows, 2);
    ASSERT_NE(again.Hwnd(), nullptr);
    wchar_t name[16] = {};
    again.columnWalls.nameBox.GetText(name, 16);
    EXPECT_STREQ(name, L"GZ7+");
    EXPECT_EQ(again.tabs.GetTabCount(), 1) << "the tabs are added again with the window";
}

TEST_F(PlaceWallForm, TheTemplateChoiceComesBackOnlyWhenTheListStillHoldsIt) {
    FZQiangForm& form = Shown();
    FieldComboBox& list = form.secondaryWalls.templateBox;
    list.AddItem(L"A");
    list.AddItem(L"B"); // 无, A, B
    list.SetSelectedIndex(1);
    struct Case {
        int remembered;
        int shown;
    } cases[] = {{3, 1}, {2, 2}, {0, 0}};
    for (const Case& c : cases) {
        form.secondaryWalls.storedTemplate = c.remembered;
        DestroyWindow(form.Hwnd());
        Shown();
        EXPECT_EQ(list.GetSelectedIndex(), c.shown) << "remembered " << c.remembered;
    }
}

TEST_F(PlaceWallForm, WithoutADocumentTheFormIsMadeButNotShown) {
    host.app.document = nullptr;
    ShowPlaceWallForm();
    ASSERT_NE(PlaceWallFormInstance(), nullptr);
    EXPECT_EQ(PlaceWallFormInstance()->Hwnd(), nullptr);
    EXPECT_EQ(editor.shows, 0);
}

// The item texts under the tree's root, each child indented by two blanks.
std::vector<std::wstring> TreeTexts(HWND tree) {
    std::vector<std::wstring> out;
    for (auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)); item != nullptr;
         item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        auto text = [tree](HTREEITEM i) {
            wchar_t buffer[100] = {};
            TVITEMW tv{};
            tv.mask = TVIF_TEXT;
            tv.hItem = i;
            tv.pszText = buffer;
            tv.cchTextMax = 100;
            SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
            return std::wstring(buffer);
        };
        out.push_back(text(item));
        for (auto child = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
             child != nullptr;
             child = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child))))
            out.push_back(L"  " + text(child));
    }
    return out;
}

WallTableRow Row(const wchar_t* name, std::int32_t from, std::int32_t to) {
    WallTableRow row;
    row.name = name;
    row.from = from;
    row.to = to;
    return row;
}

TEST_F(PlaceWallForm, TheThreeOrdersOfTheTree) {
    WallTableRows& rows = WallTableFor(1);
    rows = {Row(L"Q10", 0, 3000), Row(L"Q2", -1000, 3000), Row(L"Q2", 0, 3000), Row(L"Q1", 0, 3000)};
    FZQiangForm& form = Shown();
    HWND tree = form.wallTable.tree.Hwnd();
    ASSERT_NE(tree, nullptr);
    form.wallTable.OnOrderBySequence(nullptr, nullptr);
    EXPECT_EQ(TreeTexts(tree), (std::vector<std::wstring>{L"Q1 200 0.000～3.000", L"Q2 200 -1.000～3.000",
                                                           L"Q2 200 0.000～3.000", L"Q10 200 0.000～3.000"}));
    form.wallTable.OnOrderByName(nullptr, nullptr);
    EXPECT_EQ(TreeTexts(tree),
              (std::vector<std::wstring>{L"Q1 共1个", L"  Q1 200 0.000～3.000", L"Q2 共2个", L"  Q2 200 -1.000～3.000",
                                         L"  Q2 200 0.000～3.000", L"Q10 共1个", L"  Q10 200 0.000～3.000"}));
    form.wallTable.OnOrderByLevel(nullptr, nullptr);
    EXPECT_EQ(TreeTexts(tree),
              (std::vector<std::wstring>{L"-1.000~3.000 共1个", L"  Q2 200 -1.000～3.000", L"0.000~3.000 共3个",
                                         L"  Q1 200 0.000～3.000", L"  Q2 200 0.000～3.000", L"  Q10 200 0.000～3.000"}));
    EXPECT_EQ(form.wallTable.listed.size(), 4u);
}

int g_asked = 0;
int g_answer = IDYES;
int Answer() {
    ++g_asked;
    return g_answer;
}

TEST_F(PlaceWallForm, APickedTableIsMergedWithOneQuestion) {
    struct Case {
        int answer;
        std::vector<std::wstring> names;
        std::int32_t thicknessOfFirstQ1;
    };
    const Case cases[] = {
        {IDYES, {L"Q1", L"Q3"}, 300},
        {IDNO, {L"Q1", L"Q1(重复)", L"Q1(重复)", L"Q3"}, 200},
        {IDCANCEL, {L"Q1", L"Q3"}, 200},
    };
    for (const Case& c : cases) {
        WallTableRows& table = WallTableFor(1);
        table = {Row(L"Q1", 0, 3000)};
        WallTableRow again = Row(L"Q1", 0, 3000);
        again.thickness = 300;
        WallTableRows picked = {again, again, Row(L"Q3", 0, 3000)};
        g_asked = 0;
        g_answer = c.answer;
        MergeIntoWallTable(picked, 1, Answer);
        EXPECT_EQ(g_asked, 1) << c.answer;
        std::vector<std::wstring> names;
        for (const WallTableRow& r : table) names.push_back(r.name);
        EXPECT_EQ(names, c.names) << c.answer;
        EXPECT_EQ(table[0].thickness, c.thicknessOfFirstQ1) << c.answer;
    }
}

TEST_F(PlaceWallForm, AChoiceAfterATypedMaterialIsTheListsChoice) {
    host.app.editionTag = kFormworkTag;
    FZQiangForm& form = Shown();
    JieGou_1_Control& group = form.columnWalls;
    // 混凝土's list stays while a material of no row is typed: 按楼层(C…), C15, C20, …
    group.materialBox.SetEditText(L"砌块");
    group.OnFieldEdited(&group.materialBox, nullptr);
    EXPECT_EQ(group.storedMaterial, L"砌块");
    group.specBox.SetSelectedIndex(2);
    group.specBox.SelectedIndexChanged.Fire(&group.specBox, nullptr);
    EXPECT_EQ(group.storedSpec, L"C20");
}

TEST_F(PlaceWallForm, TypedSpecificationsAreTrimmedAndKept) {
    host.app.editionTag = kFormworkTag;
    FZQiangForm& form = Shown();
    JieGou_1_Control& group = form.columnWalls;
    group.specBox.SetEditText(L"  C35 ");
    group.OnFieldEdited(&group.specBox, nullptr);
    EXPECT_EQ(group.storedSpec, L"C35");
    EXPECT_EQ(ShownText(group.specBox), L"C35");
    group.specBox.SetEditText(L" 自定义 ");
    group.OnFieldEdited(&group.specBox, nullptr);
    EXPECT_EQ(group.storedSpec, L"自定义") << "kept even when it has no list form";
    EXPECT_EQ(ShownText(group.specBox), L" 自定义 ") << "and left in the box as typed";
    group.nameBox.SetText(L" Q5+ ");
    group.OnFieldEdited(&group.nameBox, nullptr);
    EXPECT_EQ(group.storedName, L"Q5+");
}

} // namespace
} // namespace durvane

namespace durvane {
namespace {

TEST_F(PlaceWallForm, TheTableEditorOpensOnceWhileItIsShown) {
    FZQiangForm& form = Shown();
    form.wallTable.OnEditTable(nullptr, nullptr);
    ui::Form* first = ModuleWallForms().wallTableForm.get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Hwnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(first->Hwnd()));
    form.wallTable.OnEditTable(nullptr, nullptr);
    EXPECT_EQ(ModuleWallForms().wallTableForm.get(), first) << "a shown editor is left as it is";
    // The user closed it: the next press makes a new one.
    ShowWindow(first->Hwnd(), SW_HIDE);
    form.wallTable.OnEditTable(nullptr, nullptr);
    ASSERT_NE(ModuleWallForms().wallTableForm, nullptr);
    EXPECT_TRUE(IsWindowVisible(ModuleWallForms().wallTableForm->Hwnd()));
    ModuleWallForms().wallTableForm.reset();
}

} // namespace
} // namespace durvane

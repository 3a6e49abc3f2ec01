// The member page: members by kind in a fixed order and by label in natural order, every
// unnamed member a group of its own; clicks that select a group, add or take one away with
// Ctrl and a range with Shift, the highlight painted red; database changes rebuild it.
#include <algorithm>
#include <string>
#include <vector>

#include "host/project/member_tree.h"
#include "host/project/tests/property_pane_fixture.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/class_descriptor.h"

using namespace propstest;

namespace {

// A member of a class named as the test wants, shown as the test wants.
class NamedOwner : public sys::ZrRebarOwner {
public:
    NamedOwner(const sys::ClassDescriptor* desc, const wchar_t* display) : desc_(desc), display_(display) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return desc_; }
    const wchar_t* DisplayName() const override { return display_; }

private:
    const sys::ClassDescriptor* desc_;
    const wchar_t* display_;
};

const sys::ClassDescriptor kZDJ{"ZDJSteel", &sys::ZrRebarOwner::ClassDesc, nullptr};
const sys::ClassDescriptor kZGJ{"ZGJSteel", &sys::ZrRebarOwner::ClassDesc, nullptr};
const sys::ClassDescriptor kZFBJ{"ZFBJSteel", &sys::ZrRebarOwner::ClassDesc, nullptr};
const sys::ClassDescriptor kZJQJ{"ZJQJSteel", &sys::ZrRebarOwner::ClassDesc, nullptr};
const sys::ClassDescriptor kSlab{"ZSlab", &sys::ZrRebarOwner::ClassDesc, nullptr};

std::vector<std::wstring> Children(CTreeCtrl& tree, HTREEITEM parent) {
    std::vector<std::wstring> texts;
    for (HTREEITEM item = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); item;
         item = tree.GetNextSiblingItem(item))
        texts.push_back(tree.GetItemText(item));
    return texts;
}

HTREEITEM Find(CTreeCtrl& tree, HTREEITEM parent, const std::wstring& text) {
    for (HTREEITEM item = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); item;
         item = tree.GetNextSiblingItem(item))
        if (tree.GetItemText(item) == text) return item;
    return nullptr;
}

// Text drawn in pure red, edges smoothed against the background included.
bool Reddish(COLORREF c) {
    return c != CLR_INVALID && GetRValue(c) > 180 && GetGValue(c) < 120 && GetBValue(c) < 120;
}

// Holds a modifier key down for a scope, as the user does while clicking.
class HeldKey {
public:
    explicit HeldKey(UINT vk) : vk_(vk) {
        if (vk_) PlatformInjectKey(vk_, TRUE, 0, 0);
    }
    ~HeldKey() {
        if (vk_) PlatformInjectKey(vk_, FALSE, 0, 0);
        Pump();
    }

private:
    UINT vk_;
};

} // namespace

TEST(MemberTree, CategoryNamesAndOrder) {
    struct Case {
        const sys::ClassDescriptor* desc;
        const wchar_t* display;
        const wchar_t* category;
        int order;
    };
    const Case cases[] = {
        {&kZDJ, L"板", L"板底筋", 20},    {&kZGJ, L"板", L"板盖筋", 21},   {&kZFBJ, L"板", L"板分步筋", 22},
        {&kZJQJ, L"板", L"板加强筋", 23}, {&kSlab, L"板", L"板", 24},      {&kZDJ, L"柱", L"柱", 1},
        {&kSlab, L"墙", L"墙", 2},        {&kSlab, L"梁", L"梁", 3},       {&kSlab, L"", L"其它", 255},
        {&kSlab, nullptr, L"其它", 255},  {&kSlab, L"楼梯", L"楼梯", 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        NamedOwner member(c.desc, c.display);
        EXPECT_EQ(MemberCategoryName(member), c.category);
        EXPECT_EQ(MemberCategoryOrder(c.category), c.order);
    }
}

TEST(MemberTree, GroupsByLabelInNaturalOrderAndUnnamedApart) {
    MemberCategories categories;
    AddMember(categories, L"梁", L"KL10", 1);
    AddMember(categories, L"楼梯", L"", 2);
    AddMember(categories, L"梁", L"", 3);
    AddMember(categories, L"梁", L"KL2", 4);
    AddMember(categories, L"柱", L"KZ1", 5);
    AddMember(categories, L"梁", L"", 6);
    AddMember(categories, L"梁", L"KL2", 7);
    AddMember(categories, L"梁", L"", 8);
    SortMemberTree(categories);

    std::vector<std::wstring> names;
    for (auto& c : categories)
        names.push_back(c->name);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"柱", L"梁", L"楼梯"}));
    const MemberCategory& beams = *categories[1];
    std::vector<std::wstring> texts;
    for (auto& g : beams.groups)
        texts.push_back(MemberGroupText(*g));
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"KL2 (2个)", L"KL10", L"未命名1", L"未命名2", L"未命名3"}));
    for (std::size_t i = 0; i < beams.groups.size(); ++i)
        EXPECT_EQ(beams.groups[i]->index, static_cast<int>(i));
    EXPECT_EQ(beams.groups[0]->handles, (std::vector<std::uint64_t>{4, 7}));
    EXPECT_EQ(categories[2]->groups[0]->label, L"未命名1"); // each category counts its own
}

class MemberPageTest : public PropertyPaneTest {
protected:
    void SetUp() override {
        PropertyPaneTest::SetUp();
        kz1_ = AddMember(MemberSpec().Display(L"柱").Label(L"KZ1"));
        kl10_ = AddMember(MemberSpec().Display(L"梁").Label(L"KL10"));
        kl2a_ = AddMember(MemberSpec().Display(L"梁").Label(L"KL2"));
        kl2b_ = AddMember(MemberSpec().Display(L"梁").Label(L"KL2"));
        for (int i = 0; i < 3; ++i)
            unnamed_.push_back(AddMember(MemberSpec().Display(L"梁")));
        // Not a member: drawn on the floor, not listed.
        PaneTestMember* erased = Member(AddMember(MemberSpec().Display(L"梁").Label(L"ERASED")));
        sys::Transaction* t = Database().BeginTransaction();
        t->GetObject(erased->Handle(), true)->SetErased();
        t->Commit();
    }
    HTREEITEM Beam(const std::wstring& text) {
        return Find(pane_->Tree(), Find(pane_->Tree(), nullptr, L"梁"), text);
    }
    // The user opens the beams' category.
    void ExpandBeams() {
        pane_->Tree().Expand(Find(pane_->Tree(), nullptr, L"梁"), TVE_EXPAND);
        Pump();
    }
    void Click(HTREEITEM item, UINT modifier = 0) {
        HeldKey held(modifier);
        pane_->OnMemberClick(item);
    }
    std::vector<std::uint64_t> Selected() {
        std::vector<std::uint64_t> s = document_->Selection();
        std::sort(s.begin(), s.end());
        return s;
    }
    static std::vector<std::uint64_t> Sorted(std::vector<std::uint64_t> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    bool Red(HTREEITEM item) { return pane_->MemberColour(&pane_->Tree(), item) == RGB(255, 0, 0); }

    std::uint64_t kz1_ = 0, kl10_ = 0, kl2a_ = 0, kl2b_ = 0;
    std::vector<std::uint64_t> unnamed_;
};

TEST_F(MemberPageTest, ChoosingThePageBuildsTheTreeByKindAndLabel) {
    EXPECT_EQ(pane_->Tree().GetCount(), 0u); // built lazily
    ChooseTab(1);
    EXPECT_TRUE(pane_->Tree().IsWindowVisible());
    EXPECT_FALSE(pane_->Grid().IsWindowVisible());
    CTreeCtrl& tree = pane_->Tree();
    EXPECT_EQ(Children(tree, nullptr), (std::vector<std::wstring>{L"柱", L"梁"}));
    EXPECT_EQ(Children(tree, Find(tree, nullptr, L"梁")),
              (std::vector<std::wstring>{L"KL2 (2个)", L"KL10", L"未命名1", L"未命名2", L"未命名3"}));

    ChooseTab(0);
    EXPECT_TRUE(pane_->Grid().IsWindowVisible());
    EXPECT_FALSE(pane_->Tree().IsWindowVisible());
    EXPECT_GT(pane_->Tree().GetCount(), 0u); // kept until something changes
}

TEST_F(MemberPageTest, ClicksSelectGroupsWithCtrlAndShift) {
    ChooseTab(1);
    // A plain click selects the group's members and becomes the anchor.
    Click(Beam(L"KL2 (2个)"));
    EXPECT_EQ(Selected(), Sorted({kl2a_, kl2b_}));
    EXPECT_TRUE(Red(Beam(L"KL2 (2个)")));
    EXPECT_FALSE(Red(Beam(L"KL10")));
    EXPECT_EQ(pane_->Anchor(), Beam(L"KL2 (2个)"));

    // Ctrl adds a group, and takes a highlighted one away again.
    Click(Beam(L"KL10"), VK_CONTROL);
    EXPECT_EQ(Selected(), Sorted({kl2a_, kl2b_, kl10_}));
    EXPECT_TRUE(Red(Beam(L"KL10")));
    Click(Beam(L"KL2 (2个)"), VK_CONTROL);
    EXPECT_EQ(Selected(), Sorted({kl10_}));
    EXPECT_FALSE(Red(Beam(L"KL2 (2个)")));
    EXPECT_EQ(pane_->MemberSelection().size(), 1u);
    Click(Beam(L"KL10"), VK_CONTROL);
    EXPECT_TRUE(Selected().empty()); // the last one taken away empties the selection
    EXPECT_TRUE(pane_->MemberSelection().empty());

    // Shift takes the range from the anchor, whichever way round.
    Click(Beam(L"未命名2"));
    Click(Beam(L"KL10"), VK_SHIFT);
    EXPECT_EQ(Selected(), Sorted({kl10_, unnamed_[0], unnamed_[1]}));
    for (const wchar_t* text : {L"KL10", L"未命名1", L"未命名2"})
        EXPECT_TRUE(Red(Beam(text))) << text;
    EXPECT_FALSE(Red(Beam(L"KL2 (2个)")));
    EXPECT_EQ(pane_->Anchor(), nullptr);

    // After a range the anchor is gone: Shift acts as a plain click.
    Click(Beam(L"未命名3"), VK_SHIFT);
    EXPECT_EQ(Selected(), Sorted({unnamed_[2]}));
    EXPECT_EQ(pane_->Anchor(), Beam(L"未命名3"));

    // A range does not cross categories; Ctrl with Shift does nothing; a category is no group.
    HTREEITEM column = Find(pane_->Tree(), Find(pane_->Tree(), nullptr, L"柱"), L"KZ1");
    Click(column, VK_SHIFT);
    EXPECT_EQ(Selected(), Sorted({kz1_}));
    {
        HeldKey ctrl(VK_CONTROL);
        Click(Beam(L"KL10"), VK_SHIFT);
    }
    EXPECT_EQ(Selected(), Sorted({kz1_}));
    Click(Find(pane_->Tree(), nullptr, L"梁"));
    EXPECT_EQ(Selected(), Sorted({kz1_}));
}

TEST_F(MemberPageTest, AMouseClickOnAnItemSelectsItsGroup) {
    ChooseTab(1);
    ExpandBeams();
    HTREEITEM item = Beam(L"KL10");
    RECT r{};
    ASSERT_TRUE(pane_->Tree().GetItemRect(item, &r, TRUE));
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(pane_->Tree().GetSafeHwnd(), &p);
    PlatformInjectMouseMove(p.x, p.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
    EXPECT_EQ(Selected(), Sorted({kl10_}));
    EXPECT_TRUE(Red(item));
}

TEST_F(MemberPageTest, TheHighlightIsPaintedRed) {
    ChooseTab(1);
    ExpandBeams();
    Click(Beam(L"KL10"));
    CTreeCtrl& tree = pane_->Tree();
    tree.UpdateWindow();
    RECT r{};
    ASSERT_TRUE(tree.GetItemRect(Beam(L"KL10"), &r, TRUE));
    RECT other{};
    ASSERT_TRUE(tree.GetItemRect(Beam(L"未命名1"), &other, TRUE));
    HDC dc = GetDC(tree.GetSafeHwnd());
    ASSERT_NE(dc, nullptr);
    int red = 0;
    int redElsewhere = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right + 4; ++x)
            if (Reddish(GetPixel(dc, x, y))) ++red;
    for (int y = other.top; y < other.bottom; ++y)
        for (int x = other.left; x < other.right + 4; ++x)
            if (Reddish(GetPixel(dc, x, y))) ++redElsewhere;
    ReleaseDC(tree.GetSafeHwnd(), dc);
    EXPECT_GT(red, 5);
    EXPECT_EQ(redElsewhere, 0);
}

TEST_F(MemberPageTest, MemberChangesRebuildTheShownTree) {
    ChooseTab(1);
    const std::uint64_t added = AddMember(MemberSpec().Display(L"墙").Label(L"Q1"));
    (void)added;
    pane_->OnDatabaseChanged(0x04); // not a member change: kept as it was
    EXPECT_EQ(Children(pane_->Tree(), nullptr), (std::vector<std::wstring>{L"柱", L"梁"}));
    pane_->OnDatabaseChanged(0x02);
    EXPECT_EQ(Children(pane_->Tree(), nullptr), (std::vector<std::wstring>{L"柱", L"墙", L"梁"}));

    // Hidden, the tree is emptied and built when the page is chosen again.
    ChooseTab(0);
    AddMember(MemberSpec().Display(L"板").Label(L"B1"));
    pane_->OnDatabaseChanged(0x20);
    EXPECT_EQ(pane_->Tree().GetCount(), 0u);
    ChooseTab(1);
    EXPECT_EQ(Children(pane_->Tree(), nullptr), (std::vector<std::wstring>{L"柱", L"墙", L"梁", L"板"}));
}

TEST_F(MemberPageTest, ResettingAndEmptySelectionsEmptyTheTreeOrItsHighlight) {
    ChooseTab(1);
    Click(Beam(L"KL10"));
    pane_->ShowEntities(nullptr, -1); // nothing selected: the highlight goes, the tree stays
    EXPECT_TRUE(pane_->MemberSelection().empty());
    EXPECT_FALSE(Red(Beam(L"KL10")));
    EXPECT_GT(pane_->Tree().GetCount(), 0u);

    Click(Beam(L"KL10"));
    pane_->ShowEntities(nullptr, 0); // the rebar view took the selection
    EXPECT_EQ(pane_->Tree().GetCount(), 0u);
    EXPECT_TRUE(pane_->MemberSelection().empty());

    ChooseTab(1);
    ASSERT_GT(pane_->Tree().GetCount(), 0u);
    pane_->ResetToProperties();
    EXPECT_EQ(SendMessageW(pane_->TabControl(), TCM_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(pane_->Grid().IsWindowVisible());
    EXPECT_FALSE(pane_->Tree().IsWindowVisible());
    EXPECT_EQ(pane_->Tree().GetCount(), 0u);
    EXPECT_TRUE(pane_->Categories().empty());
}

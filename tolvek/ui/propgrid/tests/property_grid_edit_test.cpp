// The property grid's in-place editors under injected clicks and keys (null driver): the text
// box, the drop-down list, the value button, and an edit that reaches the property's
// SetValue (the owner's apply operation) exactly once.
#include "tolvek/ui/propgrid/tests/propgrid_fixture.h"

namespace {

using pgtest::Click;
using pgtest::Key;
using pgtest::PropertyGridTest;
using pgtest::Pump;
using pgtest::PumpUntil;
using pgtest::TestProperty;
using pgtest::Type;

using Log = std::vector<std::string>;
using Texts = std::vector<std::wstring>;

class PropertyGridEditTest : public PropertyGridTest {
protected:
    void SetUp() override {
        PropertyGridTest::SetUp();
        general_.children = {&name_, &span_, &grade_, &colour_};
        grade_.choices = {L"C20", L"C25", L"C30", L"C35"};
        colour_.Click = ui::EventHandler(&r_, [this](ui::Control* sender, void* p) {
            r_.Log(std::string("click ") + Name(p) + (sender == &grid_ ? " from the grid" : ""));
        });
    }

    HWND Holder() { return grid_.ChoiceHolder().Hwnd(); }
    bool HolderOpen() { return Holder() != nullptr && IsWindow(Holder()) && IsWindowVisible(Holder()); }
    void ClickValueButton() {
        RECT r{};
        GetClientRect(grid_.ValueButton().Hwnd(), &r);
        Click(grid_.ValueButton().Hwnd(), r.right / 2, r.bottom / 2);
    }
    // Clicks item i of the open drop-down list.
    void ClickItem(int i) {
        HWND list = grid_.ChoiceList().Hwnd();
        const int h = grid_.ChoiceList().GetItemHeight(0);
        Click(list, 5, i * h + h / 2);
    }

    TestProperty general_{L"General", L"", TestProperty::kTitle};
    TestProperty name_{L"Name", L"KL1", TestProperty::kText};
    TestProperty span_{L"Span", L"3000", TestProperty::kText};
    TestProperty grade_{L"Grade", L"C30", TestProperty::kList};
    TestProperty colour_{L"Colour", L"", TestProperty::kButton};
};

TEST_F(PropertyGridEditTest, TypedTextReachesSetValueOnceAndEnterMovesOn) {
    ShowGrid({&general_});
    ClickValue(1);
    HWND box = grid_.EditBox().Hwnd();
    ASSERT_TRUE(Shown(grid_.EditBox()));
    EXPECT_FALSE(Shown(grid_.ValueButton()));
    EXPECT_EQ(GetFocus(), box);
    EXPECT_EQ(Text(box), L"KL1");
    DWORD start = 9;
    DWORD end = 9;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u);
    // The box lies over the value cell: 4 pixels in, vertically centred, one text high.
    RECT cell{};
    grid_.GetRowRect(1, &cell);
    RECT placed{};
    GetWindowRect(box, &placed);
    MapWindowPoints(nullptr, grid_.Hwnd(), reinterpret_cast<POINT*>(&placed), 2);
    const int r = grid_.RowHeight();
    const int t = grid_.TextHeight();
    EXPECT_EQ(placed.left, cell.left + 4);
    EXPECT_EQ(placed.top, cell.top + (r - t) / 2);
    EXPECT_EQ(placed.right - placed.left, cell.right - cell.left - 5);
    EXPECT_EQ(placed.bottom - placed.top, t);
    EXPECT_EQ(r_.Take(), (Log{"selected Name"}));

    Type(L"KL2");
    EXPECT_TRUE(name_.applied.empty()); // nothing before the edit ends
    Key(VK_RETURN);
    EXPECT_EQ(name_.applied, (Texts{L"KL2"}));
    EXPECT_EQ(name_.value, L"KL2");
    EXPECT_EQ(grid_.RowNameColor(1), static_cast<COLORREF>(0xFF0000));
    EXPECT_EQ(grid_.SelectedRow(), 2);
    EXPECT_EQ(Text(box), L"3000");
    EXPECT_EQ(r_.Take(), (Log{"changed Name", "selected Span"}));

    // The focus leaving the grid and coming back applies nothing more.
    SetFocus(host_.Hwnd());
    SetFocus(grid_.Hwnd());
    SetFocus(host_.Hwnd());
    Pump();
    EXPECT_EQ(name_.applied.size(), 1u);
    EXPECT_TRUE(span_.applied.empty());
    EXPECT_TRUE(r_.Take().empty());
}

// A changed text stays changed until another row is selected: every focus loss hands it to
// the property again (this one refuses its own value, so only the first is a change).
TEST_F(PropertyGridEditTest, AnEditAppliesAtEveryFocusLossUntilAnotherRowIsSelected) {
    ShowGrid({&general_});
    ClickValue(2);
    Type(L"4500");
    // Into the grid below the rows: the box loses the focus and commits.
    Click(grid_.Hwnd(), 30, 280);
    EXPECT_EQ(span_.applied, (Texts{L"4500"}));
    EXPECT_EQ(grid_.SelectedRow(), 2);
    // The grid loses the focus (once more), gets it back through the box, and the box loses
    // it (once more).
    SetFocus(host_.Hwnd());
    SetFocus(grid_.EditBox().Hwnd());
    SetFocus(host_.Hwnd());
    Pump();
    EXPECT_EQ(span_.applied, (Texts{L"4500", L"4500", L"4500"}));
    EXPECT_EQ(r_.Take(), (Log{"selected Span", "changed Span"}));

    // Another row selected: the mark goes, and leaving the grid applies nothing.
    ClickValue(1);
    SetFocus(host_.Hwnd());
    Pump();
    EXPECT_EQ(span_.applied.size(), 3u);
    EXPECT_TRUE(name_.applied.empty());
    EXPECT_EQ(r_.Take(), (Log{"selected Name"}));
}

// A property that refuses in a message box takes the focus from the grid while it is handed
// the text: that is no second hand-over of the same text (no box over the box); a later focus
// loss still hands it again.
TEST_F(PropertyGridEditTest, AFocusLostWhileThePropertyIsHandedTheTextHandsItNothing) {
    span_.refuse = true;
    ShowGrid({&general_});
    ClickValue(2);
    Type(L"99999");
    span_.focusWhileSetting = host_.Hwnd();
    Click(grid_.Hwnd(), 30, 280);
    Pump();
    EXPECT_EQ(span_.applied, (Texts{L"99999"}));
    span_.focusWhileSetting = nullptr;
    SetFocus(grid_.EditBox().Hwnd());
    SetFocus(host_.Hwnd());
    Pump();
    EXPECT_EQ(span_.applied, (Texts{L"99999", L"99999"}));
}

TEST_F(PropertyGridEditTest, ClickingAnotherRowCommitsToTheRowThatWasEdited) {
    ShowGrid({&general_});
    ClickValue(1);
    Type(L"L7");
    ClickValue(2);
    EXPECT_EQ(name_.applied, (Texts{L"L7"}));
    EXPECT_TRUE(span_.applied.empty());
    EXPECT_EQ(grid_.SelectedRow(), 2);
    EXPECT_EQ(r_.Take(), (Log{"selected Name", "changed Name", "selected Span"}));
}

TEST_F(PropertyGridEditTest, RefusedTextKeepsTheNameColourAndFiresNothing) {
    span_.refuse = true; // a number field refusing letters
    ShowGrid({&general_});
    ClickValue(2);
    Type(L"abc");
    Key(VK_RETURN);
    EXPECT_EQ(span_.applied, (Texts{L"abc"}));
    EXPECT_EQ(grid_.RowNameColor(2), 0u);
    EXPECT_EQ(r_.Take(), (Log{"selected Span", "selected Grade"}));
}

TEST_F(PropertyGridEditTest, EnterOnTheLastRowCommitsAndLeavesNoRowSelected) {
    TestProperty a(L"A", L"1", TestProperty::kText);
    TestProperty b(L"B", L"2", TestProperty::kText);
    ShowGrid({&a, &b});
    ClickValue(1);
    Type(L"5");
    Key(VK_RETURN);
    EXPECT_EQ(b.applied, (Texts{L"5"}));
    EXPECT_EQ(grid_.SelectedRow(), -1);
    EXPECT_FALSE(Shown(grid_.EditBox()));
    EXPECT_EQ(r_.Take(), (Log{"selected B", "changed B"}));
}

TEST_F(PropertyGridEditTest, DropDownListChoiceReachesSetValueOnce) {
    ShowGrid({&general_});
    ClickValue(3);
    ASSERT_TRUE(Shown(grid_.ValueButton()));
    EXPECT_FALSE(Shown(grid_.EditBox()));
    // The button sits at the right end of the value cell, one row high less a pixel.
    RECT cell{};
    grid_.GetRowRect(3, &cell);
    RECT placed{};
    GetWindowRect(grid_.ValueButton().Hwnd(), &placed);
    MapWindowPoints(nullptr, grid_.Hwnd(), reinterpret_cast<POINT*>(&placed), 2);
    const int r = grid_.RowHeight();
    EXPECT_EQ(placed.left, cell.right - r);
    EXPECT_EQ(placed.top, cell.top + 1);
    EXPECT_EQ(placed.right - placed.left, r - 1);
    EXPECT_EQ(placed.bottom - placed.top, r - 1);

    ClickValueButton();
    ASSERT_TRUE(PumpUntil([&] { return HolderOpen(); }));
    EXPECT_EQ(grid_.ChoiceList().GetCount(), 4);
    EXPECT_EQ(grid_.ChoiceList().GetSelectedIndex(), 2); // the current value
    // Under the value cell, as wide as it.
    RECT holder{};
    GetWindowRect(Holder(), &holder);
    POINT corner{cell.left, cell.bottom};
    ClientToScreen(grid_.Hwnd(), &corner);
    EXPECT_EQ(holder.left, corner.x);
    EXPECT_EQ(holder.top, corner.y);
    EXPECT_EQ(holder.right - holder.left, cell.right - cell.left);
    EXPECT_EQ(holder.bottom - holder.top, grid_.ChoiceList().GetItemHeight(0) * 4 + 10);

    ClickItem(0);
    EXPECT_TRUE(PumpUntil([&] { return !HolderOpen(); }));
    EXPECT_EQ(grade_.applied, (Texts{L"C20"}));
    EXPECT_EQ(grade_.value, L"C20");
    EXPECT_EQ(grid_.RowNameColor(3), static_cast<COLORREF>(0xFF0000));
    EXPECT_EQ(r_.Take(), (Log{"selected Grade", "changed Grade"}));

    // A value that is not among the choices opens the list with nothing selected.
    grade_.value = L"C99";
    ClickValueButton();
    ASSERT_TRUE(PumpUntil([&] { return HolderOpen(); }));
    EXPECT_EQ(grid_.ChoiceList().GetSelectedIndex(), -1);
}

TEST_F(PropertyGridEditTest, AnEmptyListOpensNothing) {
    grade_.choices.clear();
    ShowGrid({&general_});
    ClickValue(3);
    ClickValueButton();
    Pump();
    EXPECT_FALSE(HolderOpen());
    EXPECT_TRUE(grade_.applied.empty());
}

TEST_F(PropertyGridEditTest, ListChoiceGoesIntoTheTextBoxWhenTheRowHasOne) {
    TestProperty cover(L"Cover", L"25", TestProperty::kText | TestProperty::kList);
    cover.choices = {L"20", L"25", L"30"};
    ShowGrid({&cover});
    ClickValue(0);
    ASSERT_TRUE(Shown(grid_.EditBox()));
    ASSERT_TRUE(Shown(grid_.ValueButton()));
    ClickValueButton();
    ASSERT_TRUE(PumpUntil([&] { return HolderOpen(); }));
    ClickItem(2);
    EXPECT_TRUE(PumpUntil([&] { return !HolderOpen(); }));
    EXPECT_EQ(Text(grid_.EditBox().Hwnd()), L"30");
    EXPECT_EQ(GetFocus(), grid_.EditBox().Hwnd());
    EXPECT_TRUE(cover.applied.empty()); // committed when the box loses the focus
    Key(VK_RETURN);
    EXPECT_EQ(cover.applied, (Texts{L"30"}));
    EXPECT_EQ(r_.Take(), (Log{"selected Cover", "changed Cover"}));
}

TEST_F(PropertyGridEditTest, ValueButtonFiresThePropertysClick) {
    ShowGrid({&general_});
    ClickValue(4);
    ASSERT_TRUE(Shown(grid_.ValueButton()));
    EXPECT_FALSE(Shown(grid_.EditBox()));
    ClickValueButton();
    EXPECT_EQ(r_.Take(), (Log{"selected Colour", "click Colour from the grid"}));
    EXPECT_FALSE(HolderOpen());
    EXPECT_TRUE(colour_.applied.empty());
}

TEST_F(PropertyGridEditTest, TitleRowsGetNoEditor) {
    ShowGrid({&general_});
    ClickValue(0);
    EXPECT_EQ(grid_.SelectedRow(), 0);
    EXPECT_FALSE(Shown(grid_.EditBox()));
    EXPECT_FALSE(Shown(grid_.ValueButton()));
}

TEST_F(PropertyGridEditTest, ClearForgetsRowsButNotTheProperties) {
    ShowGrid({&general_});
    ClickValue(1);
    grid_.Clear();
    EXPECT_EQ(grid_.RowCount(), 0);
    EXPECT_EQ(grid_.SelectedRow(), -1);
    EXPECT_FALSE(Shown(grid_.EditBox()));
    EXPECT_EQ(grid_.RowAt(30, 5, nullptr, nullptr), -1);
    grid_.AddProperty(&span_);
    EXPECT_EQ(grid_.RowCount(), 1);
    EXPECT_EQ(span_.name, L"Span");
}

} // namespace

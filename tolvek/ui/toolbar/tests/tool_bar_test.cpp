// The toolbar on real windows (null driver, injected input): adding and laying out items,
// hit tests, clicks reaching their handlers, check boxes, editing text in place, choosing
// from a combo box's list, and the painted bar checked pixel by pixel.
#include <string>
#include <vector>

#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/toolbar/tool_bar.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace {

using ui::ToolBar;
using widgettest::MoveTo;
using widgettest::Pump;

// Cuts each character to a char, which keeps the text intact only for ASCII; the tests use it on
// typed values, not on captions.
std::string Narrow(const std::wstring& s) {
    return std::string(s.begin(), s.end());
}

// The mask leaves the three colour bytes, so the result can be compared directly with RGB() values
// and with system colours masked the same way.
COLORREF At(HDC dc, int x, int y) {
    return GetPixel(dc, x, y) & 0xFFFFFF;
}

// Fixture with one toolbar, a journal of handler calls and a clock for injected clicks. GoogleTest
// builds a new fixture object for each test, so items and events don't carry over. A test adds its
// items first, then calls ShowBar(), and only then uses Centre() or the click helpers, which
// depend on the laid-out bounds.
class ToolBarTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The tests expect exact pixel sizes such as 22 or 6, which hold only at a scale of 1.
        ASSERT_FLOAT_EQ(ui::UiScale(), 1.0f);
    }

    // Shows the toolbar on the host form and lays it out.
    void ShowBar() {
        // A failed ASSERT in this helper leaves only the helper; the test that called it still
        // goes on.
        Show({&bar_});
        ASSERT_NE(bar_.Hwnd(), nullptr);
        ASSERT_GT(bar_.LayoutInParent(), 0);
        Pump();
    }

    // Means something only after the layout. Bounds are in the bar's client coordinates, the ones
    // MoveTo() is given together with the bar's window.
    POINT Centre(const ToolBar::ToolBarItem* item) const {
        const RECT& b = item->Bounds();
        return POINT{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }

    void Press(POINT p) {
        time_ += 5000; // never a double click
        // The move is pumped before the button goes down, so the bar has seen the pointer over the
        // item when the press arrives.
        MoveTo(bar_.Hwnd(), p.x, p.y);
        Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, time_);
        Pump();
    }
    // Takes its time from the last Press(), 50 ms later, so it must follow one. The point may
    // differ from the pressed one, which is how a release over another item is tested.
    void Release(POINT p) {
        MoveTo(bar_.Hwnd(), p.x, p.y);
        Pump();
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, time_ + 50);
        Pump();
    }
    void ClickAt(POINT p) {
        Press(p);
        Release(p);
    }

    // Journals handler calls as "<name> <sender is the bar> <item index>".
    ui::EventHandler Journal(const std::string& name) {
        // name is captured by value because the handler runs long after this call has returned.
        // The sender is compared with the bar itself: events carry the toolbar as sender and the
        // item as argument.
        return ui::EventHandler(this, [this, name](ui::Control* sender, void* arg) {
            std::string entry = name + (sender == &bar_ ? " bar" : " ?");
            // Looks the argument up by address and never dereferences it; an argument that is no
            // item of the bar leaves the entry without an index.
            for (std::size_t i = 0; i < bar_.Items().size(); ++i)
                if (bar_.Items()[i].get() == arg) entry += " " + std::to_string(i);
            events_.push_back(entry);
        });
    }

    ToolBar bar_;
    std::vector<std::string> events_;
    // Advanced by 5000 in each Press(), so the first press comes at 205000.
    DWORD time_ = 200000;
};

TEST_F(ToolBarTest, ImageSizeIsClamped) {
    // Requested width and height, then the expected ones. Each is clamped by itself to 16 to 64: 8
    // rises to 16 while 100 in the same call falls to 64, and a negative width also gives 16.
    const struct { int w, h, ew, eh; } cases[] = {{8, 100, 16, 64}, {24, 32, 24, 32}, {-1, 64, 16, 64}};
    for (const auto& c : cases) {
        bar_.SetImageSize(c.w, c.h);
        int w = 0, h = 0;
        bar_.GetImageSize(&w, &h);
        EXPECT_EQ(w, c.ew);
        EXPECT_EQ(h, c.eh);
    }
}

TEST_F(ToolBarTest, AddedItemsKeepTheirPlacementAndAlignment) {
    // A button's last two arguments are its layout and its text position. The placement holds the
    // text position in bits 2-3 and the layout in bits 0-1: 2 and 1 give (2 << 2) + 1 = 9.
    ToolBar::ToolBarButton* noText = bar_.AddButton(L"", {}, -5, 1, 2);
    ToolBar::ToolBarButton* below = bar_.AddButton(L"确定", {}, 3, 1, 1);
    ToolBar::ToolBarButton* wide = bar_.AddButton(L"x", {}, 0, 7, 7);
    ToolBar::ToolBarCheckBox* box = bar_.AddCheckBox(L"锁定", true, 3, 1);
    ToolBar::ToolBarComboBox* combo = bar_.AddComboBox(L"", 80, false, 5);
    // The index -5 is stored as -1, the value for a button without an image.
    EXPECT_EQ(noText->ImageIndex(), -1);
    EXPECT_EQ(noText->Placement(), 9);
    EXPECT_EQ(below->Placement(), 5);
    EXPECT_EQ(wide->Placement(), 15); // ((7 << 2) & 0xF) + (7 & 3)
    // A check box carries -2 here, which keeps it apart from a button without an image.
    EXPECT_EQ(box->ImageIndex(), -2);
    EXPECT_EQ(box->Placement(), 4); // layout 3 becomes 0: the box only
    EXPECT_TRUE(box->IsChecked());
    // The alignment 5 is not a known one and falls back to 0.
    EXPECT_EQ(combo->Alignment(), 0);
}

// A check box's placement is its text position in bits 2-3 plus its layout, a layout above 1
// taken as 0; a smaller layout is added as it is.
TEST_F(ToolBarTest, CheckBoxPlacementAddsItsLayoutToTheTextPosition) {
    // Worked cases: layout 1 with text position 2 gives 8 + 1 = 9; layout 2 counts as 0 and leaves
    // 4; layout -2 is added unchanged, 4 - 2 = 2; layout -1 with position 0 gives -1.
    const struct {
        int layout;
        int textPosition;
        int placement;
    } cases[] = {
        {0, 0, 0}, {1, 0, 1}, {1, 2, 9}, {2, 1, 4}, {3, 3, 12}, {-2, 1, 2}, {-1, 0, -1},
    };
    for (const auto& c : cases) {
        ToolBar::ToolBarCheckBox* box = bar_.AddCheckBox(L"锁定", false, c.layout, c.textPosition);
        EXPECT_EQ(box->Placement(), c.placement) << c.layout << " " << c.textPosition;
    }
}

TEST_F(ToolBarTest, LayoutStretchesItemsToTheTallest) {
    bar_.AddButton(L"保存", {}, 0, 1, 1); // text below: the tallest
    bar_.AddSeparator();
    // A null caption is accepted and leaves the bare box, whose width is checked below.
    bar_.AddCheckBox(nullptr, false, 0, 0);
    bar_.AddComboBox(L"楼层", 60, false, 0);
    ShowBar();
    const auto& items = bar_.Items();
    const RECT first = items[0]->Bounds();
    const int tallest = first.bottom - first.top;
    // 22 is the size of a plain box, so the button with its text below must be higher; otherwise
    // the comparison of heights would prove nothing.
    EXPECT_GT(tallest, 22);
    EXPECT_EQ(first.left, 9);
    EXPECT_EQ(first.top, 1);
    // Each item, whatever its kind, takes the tallest one's height, and neighbours lie 3 pixels
    // apart.
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const RECT& b = items[i]->Bounds();
        EXPECT_EQ(b.bottom - b.top, tallest);
        if (i > 0) {
            EXPECT_EQ(b.left, items[i - 1]->Bounds().right + 3);
        }
    }
    // The separator is 6 wide and the check box without text 22; neither width is affected by the
    // stretching of the height.
    EXPECT_EQ(items[1]->Bounds().right - items[1]->Bounds().left, 6);
    EXPECT_EQ(items[2]->Bounds().right - items[2]->Bounds().left, 22);
    // The bar is 4 pixels higher than its items, which begin at y = 1.
    EXPECT_EQ(bar_.BarHeight(), tallest + 4);
    RECT r{};
    // Window rectangles are in screen coordinates, so only differences are compared. The parent's
    // client area starts at 0, which makes its right edge its width.
    GetWindowRect(bar_.Hwnd(), &r);
    EXPECT_EQ(r.bottom - r.top, bar_.BarHeight());
    RECT parent{};
    GetClientRect(host_.Hwnd(), &parent);
    EXPECT_EQ(r.right - r.left, parent.right);
}

TEST_F(ToolBarTest, HitTestByPosition) {
    bar_.AddButton(L"A", {}, 0, 2, 0);
    bar_.AddButton(L"B", {}, 0, 2, 0);
    ShowBar();
    const RECT a = bar_.Items()[0]->Bounds();
    const RECT b = bar_.Items()[1]->Bounds();
    // The right and bottom edges belong to the item, unlike with PtInRect: (a.right, a.bottom)
    // still hits item 0. One pixel further right is the gap between the buttons and hits nothing.
    const struct {
        int x, y, item; // -1: none
    } cases[] = {
        {a.left - 1, a.top, -1},    {a.left, a.top, 0}, {a.right, a.bottom, 0},
        {a.right + 1, a.top, -1},   {b.left, a.top, 1}, {b.right + 50, a.top, -1},
        {a.left, a.bottom + 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        ToolBar::ToolBarItem* expected =
            c.item < 0 ? nullptr : bar_.Items()[static_cast<std::size_t>(c.item)].get();
        EXPECT_EQ(bar_.HitTest(c.x, c.y), expected);
    }
}

TEST_F(ToolBarTest, ClicksReachTheHandlersOfThePressedItem) {
    // Both buttons journal under the same name, so the item index at the end of an entry tells
    // which one was clicked.
    ToolBar::ToolBarButton* save = bar_.AddButton(L"保存", Journal("click"), 0, 1, 0);
    ToolBar::ToolBarButton* undo = bar_.AddButton(L"撤销", Journal("click"), 1, 1, 0);
    ToolBar::ToolBarCheckBox* lock = bar_.AddCheckBox(L"锁定", false, 1, 0);
    lock->CheckedChanged = Journal("checked");
    ShowBar();

    ClickAt(Centre(save));
    ClickAt(Centre(lock));
    EXPECT_TRUE(lock->IsChecked());
    ClickAt(Centre(lock));
    EXPECT_FALSE(lock->IsChecked());
    // Pressed on one, released on another: the release goes to the one pressed.
    Press(Centre(undo));
    // The press alone already marks the item; the handler is called with the release.
    EXPECT_TRUE(undo->IsPressed());
    Release(Centre(save));
    EXPECT_FALSE(undo->IsPressed());
    // Setting the check state fires nothing.
    lock->SetChecked(true);
    // The order shows the whole rule: one click on save, two changes of the check box by the user,
    // then the click of undo although the mouse was released over save. save gets no second entry,
    // and SetChecked() adds none.
    EXPECT_EQ(events_,
              (std::vector<std::string>{"click bar 0", "checked bar 2", "checked bar 2", "click bar 1"}));
}

TEST_F(ToolBarTest, MovingWithAButtonHeldKeepsTheHotItem) {
    ToolBar::ToolBarButton* a = bar_.AddButton(L"A", {}, 0, 2, 0);
    ToolBar::ToolBarButton* b = bar_.AddButton(L"B", {}, 0, 2, 0);
    ShowBar();
    // Without a button held the hot item follows the pointer. This is checked first, so that an
    // unchanged hot item in the loop below can only come from the held button.
    MoveTo(bar_.Hwnd(), Centre(a).x, Centre(a).y);
    Pump();
    EXPECT_EQ(bar_.HotItem(), a);
    MoveTo(bar_.Hwnd(), Centre(b).x, Centre(b).y);
    Pump();
    EXPECT_EQ(bar_.HotItem(), b);
    // Each button held, the side buttons too, keeps the hot item where the move began.
    for (UINT held : {VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2}) {
        PlatformInjectMouseButton(held, TRUE, 0);
        MoveTo(bar_.Hwnd(), Centre(a).x, Centre(a).y);
        Pump();
        // The pointer is over a by now, yet b stays hot while the button is down.
        EXPECT_EQ(bar_.HotItem(), b) << held;
        PlatformInjectMouseButton(held, FALSE, 0);
        Pump();
        // Brings the hot item back to b for the next round. The check is an ASSERT because a round
        // that began with another hot item would test nothing.
        MoveTo(bar_.Hwnd(), Centre(b).x, Centre(b).y);
        Pump();
        ASSERT_EQ(bar_.HotItem(), b) << held;
    }
}

TEST_F(ToolBarTest, ComboItemsSelectionAndSearch) {
    ToolBar::ToolBarComboBox* combo = bar_.AddComboBox(L"类型", 60, false, 0);
    // One call can add several entries, split at line ends. Leading spaces are dropped, trailing
    // ones stay and empty lines are skipped, hence "a " and "b".
    combo->AddItem(L"  a \n\n b");
    EXPECT_EQ(combo->Items(), (std::vector<std::wstring>{L"a ", L"b"}));
    // A line of spaces alone adds nothing either, so only "c" joins the two entries.
    combo->AddItem(L"   \nc");
    EXPECT_EQ(combo->Items().size(), 3u);
    const struct {
        int index;
        const wchar_t* text;
        int found;
    } cases[] = {{1, L"b", 1}, {2, L"c", 2}, {3, L"", -1}, {-1, L"", -1}, {0, L"a ", 0}};
    // An index outside the list clears the text instead of keeping the last one: index 3 comes
    // right after "c" in the table and must give an empty text. FindText() then answers -1,
    // otherwise the index of the entry equal to the text.
    for (const auto& c : cases) {
        combo->SetSelectedIndex(c.index);
        EXPECT_EQ(combo->Text(), c.text);
        EXPECT_EQ(combo->FindText(), c.found);
    }
    // Null empties the list instead of adding an entry.
    combo->AddItem(nullptr);
    EXPECT_TRUE(combo->Items().empty());
}

TEST_F(ToolBarTest, TextIsEditedInPlaceAndCommittedWhenTheEditorLosesFocus) {
    ToolBar::ToolBarTextBox* box = bar_.AddTextBox(L"间距", 80, 2);
    ToolBar::ToolBarButton* other = bar_.AddButton(L"确定", Journal("click"), 0, 2, 0);
    std::vector<std::string> changes;
    // When the event arrives the item already holds the new text; the old one comes with the
    // arguments. Both go into one entry, such as "100->150".
    box->TextChanged = ui::EventHandler(this, [&](ui::Control*, void* arg) {
        const auto* args = static_cast<const ToolBar::TextChangedArgs*>(arg);
        changes.push_back(Narrow(args->previous) + "->" +
                          Narrow(static_cast<ToolBar::ToolBarTextBox*>(args->item)->Text()));
    });
    // Setting the text from code fires no event: the list of changes further down has the typed
    // change alone.
    box->SetText(L"100");
    ShowBar();
    const RECT b = box->Bounds();
    // Ten pixels in from the right edge lies in the field; the caption takes up the left part of
    // the item.
    ClickAt(POINT{b.right - 10, (b.top + b.bottom) / 2});
    ASSERT_NE(bar_.Editor(), nullptr);
    EXPECT_TRUE(IsWindowVisible(bar_.Editor()));
    EXPECT_EQ(widgettest::WindowText(bar_.Editor()), L"100");
    // Alignment 2 of the text box becomes the right-aligned style of the edit window.
    EXPECT_NE(widgettest::Style(bar_.Editor()) & ES_RIGHT, 0u);
    EXPECT_EQ(GetFocus(), bar_.Editor());
    // Empties the editor, so the typed digits replace the old text instead of joining it.
    SetWindowTextW(bar_.Editor(), L"");
    widgettest::Type(L"150");
    // This click does two things: it takes the focus from the editor, which commits the text, and
    // it still reaches the button as an ordinary click.
    ClickAt(Centre(other));
    EXPECT_FALSE(IsWindowVisible(bar_.Editor()));
    EXPECT_EQ(box->Text(), L"150");
    EXPECT_EQ(changes, std::vector<std::string>{"100->150"});
    EXPECT_EQ(events_, std::vector<std::string>{"click bar 1"});

    // The same text again fires nothing; a press on the label opens no editor.
    ClickAt(POINT{b.right - 10, (b.top + b.bottom) / 2});
    ClickAt(Centre(other));
    EXPECT_EQ(changes.size(), 1u);
    // Two pixels in from the left edge is on the caption.
    ClickAt(POINT{b.left + 2, (b.top + b.bottom) / 2});
    EXPECT_FALSE(IsWindowVisible(bar_.Editor()));
}

TEST_F(ToolBarTest, TheTextIsCopiedCutToTheRoomAndAnOddAlignmentIsLeft) {
    ToolBar::ToolBarTextBox* box = bar_.AddTextBox(L"", 80, 7);
    EXPECT_EQ(box->Alignment(), 0);
    box->SetText(L"1500");
    // Filled with 'x' so that a missing terminator would show up as extra characters in the
    // comparisons.
    wchar_t buffer[8] = {L'x', L'x', L'x', L'x', L'x', L'x', L'x', L'x'};
    // A capacity of 4 leaves room for 3 characters and the terminator; the answer is the number
    // copied, without the terminator.
    EXPECT_EQ(box->GetText(buffer, 4), 3);
    EXPECT_EQ(std::wstring(buffer), L"150");
    EXPECT_EQ(box->GetText(buffer, 8), 4);
    EXPECT_EQ(std::wstring(buffer), L"1500");
    // Room for the terminator alone: nothing is copied, but the buffer becomes an empty text.
    EXPECT_EQ(box->GetText(buffer, 1), 0);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_EQ(box->GetText(buffer, 0), 0);

    const wchar_t* label = L"层高";
    // This overload takes the first text along with the caption; a null text, as below, counts as
    // empty.
    ToolBar::ToolBarTextBox* made = bar_.AddTextBox(label, L"3000", 60, 2);
    EXPECT_EQ(made->Text(), L"3000");
    EXPECT_EQ(made->Alignment(), 2);
    EXPECT_EQ(bar_.AddTextBox(L"", nullptr, 60, 7)->Text(), L"");
    EXPECT_EQ(bar_.AddTextBox(L"", nullptr, 60, 7)->Alignment(), 0);
}

TEST_F(ToolBarTest, AHandlerThatChangesTheTextAgainKeepsIt) {
    ToolBar::ToolBarTextBox* box = bar_.AddTextBox(nullptr, 80, 0);
    // The handler uses SetText(), which fires no event, so it isn't entered again.
    box->TextChanged = ui::EventHandler(this, [box](ui::Control*, void*) { box->SetText(L"0"); });
    // ChangeText() fires the event, and the handler's "0" must survive it: the new text has to be
    // stored before the event fires and not written again afterwards. No window is needed for
    // this.
    box->ChangeText(L"abc");
    EXPECT_EQ(box->Text(), L"0");
}

TEST_F(ToolBarTest, ChoosingFromTheListFiresSelectionOnlyForANewText) {
    ToolBar::ToolBarComboBox* combo = bar_.AddComboBox(L"钢筋", 60, false, 0);
    combo->AddItem(L"HPB300\nHRB400\nHRB500");
    // The starting entry is chosen before the handler is attached, so the journal holds nothing
    // but what the list does later.
    combo->SetSelectedIndex(0);
    combo->SelectionChanged = Journal("selection");
    ShowBar();
    const RECT b = combo->Bounds();
    // Four pixels in from the right edge is the drop-down button; the caption and the field lie to
    // its left.
    const POINT button{b.right - 4, (b.top + b.bottom) / 2};

    ClickAt(button);
    ASSERT_TRUE(IsWindowVisible(bar_.DropDown().Hwnd()));
    EXPECT_EQ(bar_.DropDownList().GetCount(), 3);
    EXPECT_EQ(bar_.DropDownList().GetSelectedIndex(), 0);
    // The combo box stays pressed for as long as its list is open, and is let go when the list
    // closes.
    EXPECT_EQ(bar_.PressedItem(), combo);
    // The user picks the second entry.
    bar_.DropDownList().SetSelectedIndex(1);
    // The selection is set and the list's event fired by hand, in place of a mouse click on the
    // entry.
    bar_.DropDownList().SelectedIndexChanged.Fire(&bar_.DropDownList(), reinterpret_cast<void*>(1));
    // The list may close only after further messages, so the test pumps until the window has gone.
    EXPECT_TRUE(uitest::PumpUntil([&] { return !IsWindowVisible(bar_.DropDown().Hwnd()); }));
    EXPECT_EQ(combo->Text(), L"HRB400");
    EXPECT_EQ(bar_.PressedItem(), nullptr);
    EXPECT_FALSE(combo->IsPressed());

    // The entry equal to the text: no event, but the list closes.
    ClickAt(button);
    ASSERT_TRUE(IsWindowVisible(bar_.DropDown().Hwnd()));
    EXPECT_EQ(bar_.DropDownList().GetSelectedIndex(), 1);
    bar_.DropDownList().SelectedIndexChanged.Fire(&bar_.DropDownList(), reinterpret_cast<void*>(1));
    EXPECT_TRUE(uitest::PumpUntil([&] { return !IsWindowVisible(bar_.DropDown().Hwnd()); }));
    // The event was fired twice but changed the text once, so there is one entry.
    EXPECT_EQ(events_, std::vector<std::string>{"selection bar 0"});
}

TEST_F(ToolBarTest, ADropDownControlTakesTheListsPlaceAtItsOwnSizeUntilItIsCleared) {
    ToolBar::ToolBarComboBox* combo = bar_.AddComboBox(L"钢筋", 60, false, 0);
    combo->AddItem(L"HPB300\nHRB400");
    // A local of the test, so the combo box must not keep pointing to it; it is taken back with
    // SetDropDownControl(nullptr) further down.
    ui::Control panel;
    panel.SetBounds(0, 0, 150, 90);
    combo->SetDropDownControl(&panel);
    EXPECT_EQ(combo->DropDownControl(), &panel);
    ShowBar();
    const RECT b = combo->Bounds();
    const POINT button{b.right - 4, (b.top + b.bottom) / 2};

    ClickAt(button);
    ASSERT_TRUE(IsWindowVisible(bar_.DropDown().Hwnd()));
    ASSERT_NE(panel.Hwnd(), nullptr);
    EXPECT_EQ(GetParent(panel.Hwnd()), bar_.DropDown().Hwnd());
    // The list may never have had a window or may have lost it; either way it must not share the
    // holder with the panel.
    EXPECT_TRUE(bar_.DropDownList().Hwnd() == nullptr || !IsWindow(bar_.DropDownList().Hwnd()));
    RECT shown{};
    GetWindowRect(bar_.DropDown().Hwnd(), &shown);
    // The size comes from the panel's own bounds, not from the width of the combo box or its two
    // entries.
    EXPECT_EQ(shown.right - shown.left, 150);
    EXPECT_EQ(shown.bottom - shown.top, 90);
    bar_.DropDown().CloseWithResult(0);
    ASSERT_TRUE(uitest::PumpUntil([&] { return !IsWindowVisible(bar_.DropDown().Hwnd()); }));

    // From here on the list has its place back. The entries added at the start are still there,
    // the list's window is now the child of the holder, and the panel's window is gone.
    combo->SetDropDownControl(nullptr);
    ClickAt(button);
    ASSERT_TRUE(IsWindowVisible(bar_.DropDown().Hwnd()));
    EXPECT_EQ(bar_.DropDownList().GetCount(), 2);
    ASSERT_NE(bar_.DropDownList().Hwnd(), nullptr);
    EXPECT_EQ(GetParent(bar_.DropDownList().Hwnd()), bar_.DropDown().Hwnd());
    EXPECT_TRUE(panel.Hwnd() == nullptr || !IsWindow(panel.Hwnd()));
    bar_.DropDown().CloseWithResult(0);
    EXPECT_TRUE(uitest::PumpUntil([&] { return !IsWindowVisible(bar_.DropDown().Hwnd()); }));
}

TEST_F(ToolBarTest, ACustomDropDownOpensUnderTheFieldAtItsOwnSize) {
    ToolBar::ToolBarComboBox* combo = bar_.AddComboBox(L"钢筋", 60, true, 0);
    // A holder of its own, shown in place of the bar's; the combo box gets no entries, so a height
    // taken from its list could not be 150.
    ui::DropDownHolder picker;
    picker.SetBounds(0, 0, 120, 150);
    combo->SetCustomDropDown(&picker);
    ShowBar();
    const RECT b = combo->Bounds();
    ClickAt(POINT{b.right - 4, (b.top + b.bottom) / 2});
    ASSERT_NE(picker.Hwnd(), nullptr);
    ASSERT_TRUE(IsWindowVisible(picker.Hwnd()));
    EXPECT_EQ(bar_.PressedItem(), combo);
    RECT shown{};
    GetWindowRect(picker.Hwnd(), &shown);
    EXPECT_EQ(shown.right - shown.left, 120);
    EXPECT_EQ(shown.bottom - shown.top, 150) << "not the height of the combo's empty list";
    picker.CloseWithResult(0);
    EXPECT_TRUE(uitest::PumpUntil([&] { return !IsWindowVisible(picker.Hwnd()); }));
    // Closing the holder lets go of the combo box, just as with the bar's own list.
    EXPECT_EQ(bar_.PressedItem(), nullptr);
    // Closing only hides the window, which may still exist; it is destroyed before the local
    // holder goes out of scope.
    if (picker.Hwnd() != nullptr && IsWindow(picker.Hwnd())) DestroyWindow(picker.Hwnd());
}

// ---- painting ----

TEST_F(ToolBarTest, PaintedBarShowsItsItemsAndStates) {
    ToolBar::ToolBarButton* hot = bar_.AddButton(L"热", {}, -1, 2, 0);
    bar_.AddSeparator();
    ToolBar::ToolBarCheckBox* on = bar_.AddCheckBox(nullptr, true, 0, 0);
    ToolBar::ToolBarCheckBox* off = bar_.AddCheckBox(nullptr, false, 0, 0);
    ToolBar::ToolBarComboBox* combo = bar_.AddComboBox(nullptr, 60, false, 0);
    ShowBar();
    // Six pixels below the centre still lies within the button and makes it hot before the bar is
    // painted.
    MoveTo(bar_.Hwnd(), Centre(hot).x, Centre(hot).y + 6);
    Pump();
    ASSERT_EQ(bar_.HotItem(), hot);

    RECT client{};
    GetClientRect(bar_.Hwnd(), &client);
    HDC screen = GetDC(bar_.Hwnd());
    // The bar is painted into a bitmap in memory, so the pixels read back don't depend on what the
    // screen shows. The old bitmap is kept, because it has to be selected again before the new one
    // can be deleted.
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    bar_.PaintBar(dc, client.right, client.bottom);

    const COLORREF menu = GetSysColor(COLOR_MENU) & 0xFFFFFF;
    const int bottom = bar_.BarHeight() - 1;
    // Background and the grey line under the bar, across the whole width.
    EXPECT_EQ(At(dc, 3, 3), menu);
    EXPECT_EQ(At(dc, client.right - 3, 3), menu);
    EXPECT_EQ(At(dc, 3, bottom), RGB(160, 160, 160));
    EXPECT_EQ(At(dc, client.right - 2, bottom), RGB(160, 160, 160));
    // The hot button: light yellow above its middle, the orange gradient below it.
    const RECT h = hot->Bounds();
    EXPECT_EQ(At(dc, h.left + 3, h.top + 4), RGB(252, 239, 195));
    // Taken from within a gradient, so the colour is bounded instead of matched: full red, high
    // green and little blue make it orange.
    const COLORREF lower = At(dc, h.left + 3, (h.top + h.bottom) / 2 + 2);
    EXPECT_EQ(GetRValue(lower), 255);
    EXPECT_GE(GetGValue(lower), 200);
    EXPECT_LE(GetBValue(lower), 170);
    // The separator's grey line at its middle, from top to bottom.
    const RECT s = bar_.Items()[1]->Bounds();
    const int sx = (s.left + s.right) / 2;
    EXPECT_EQ(At(dc, sx, s.top + 2), RGB(160, 160, 160));
    EXPECT_EQ(At(dc, sx, s.bottom - 2), RGB(160, 160, 160));
    EXPECT_EQ(At(dc, sx - 2, s.top + 5), menu);
    // A checked box is filled blue with a white mark; an unchecked one shows the bar.
    const POINT onCentre = Centre(on);
    // Counts over a square of 15 by 15, 225 pixels. Smoothed edge pixels match neither colour, so
    // the limits are set well below the full area instead of asking for an exact count.
    int blue = 0, white = 0;
    for (int y = onCentre.y - 7; y <= onCentre.y + 7; ++y)
        for (int x = onCentre.x - 7; x <= onCentre.x + 7; ++x) {
            const COLORREF c = At(dc, x, y);
            blue += c == RGB(0, 95, 184);
            white += c == RGB(255, 255, 255);
        }
    EXPECT_GT(blue, 100);
    EXPECT_GT(white, 8);
    EXPECT_EQ(At(dc, Centre(off).x, Centre(off).y), menu);
    // The combo box: white field, the drop-down button's pale blue, its arrow.
    const RECT c = combo->Bounds();
    EXPECT_EQ(At(dc, c.left + 10, (c.top + c.bottom) / 2), RGB(255, 255, 255));
    const int side = c.bottom - c.top - 6; // roughly the field height
    // The button's colour is bounded too: much blue and less red is a pale blue, which white would
    // fail by its red.
    const COLORREF buttonTop = At(dc, c.right - 3, c.top + 5);
    EXPECT_GT(GetBValue(buttonTop), 230);
    EXPECT_LT(GetRValue(buttonTop), 230);
    // Counts the arrow's colour over the whole button area, so the test doesn't depend on where
    // exactly the arrow is drawn.
    int arrow = 0;
    for (int y = c.top; y < c.bottom; ++y)
        for (int x = c.right - side; x < c.right; ++x)
            arrow += At(dc, x, y) == RGB(103, 140, 189);
    EXPECT_GT(arrow, 3);

    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(bar_.Hwnd(), screen);
}

TEST_F(ToolBarTest, ButtonImagesComeFromTheStripWithTheKeyColourLeftOut) {
    // Resource 130 of the test program is the strip, cut into images of 16 by 16. White is the key
    // colour, whose pixels are left out when an image is drawn.
    bar_.LoadImageStrip(GetModuleHandleW(nullptr), 130, 16, 16, RGB(255, 255, 255));
    // Images 0 and 1 are told apart by their colour; index -1 is the button without one.
    ToolBar::ToolBarButton* red = bar_.AddButton(nullptr, {}, 0, 0, 0);
    ToolBar::ToolBarButton* green = bar_.AddButton(nullptr, {}, 1, 0, 0);
    ToolBar::ToolBarButton* none = bar_.AddButton(nullptr, {}, -1, 0, 0);
    ShowBar();
    RECT client{};
    GetClientRect(bar_.Hwnd(), &client);
    HDC screen = GetDC(bar_.Hwnd());
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    bar_.PaintBar(dc, client.right, client.bottom);
    const COLORREF menu = GetSysColor(COLOR_MENU) & 0xFFFFFF;
    // The 16 x 16 image is centred in the 22 x 22 box: its coloured middle at the centre,
    // its white border (the key) showing the bar.
    EXPECT_EQ(At(dc, Centre(red).x, Centre(red).y), RGB(255, 0, 0));
    EXPECT_EQ(At(dc, Centre(green).x, Centre(green).y), RGB(0, 160, 0));
    // The image has a margin of (22 - 16) / 2 = 3 on each side, so offset 5 is its third pixel,
    // inside the white border.
    EXPECT_EQ(At(dc, red->Bounds().left + 5, red->Bounds().top + 5), menu);
    EXPECT_EQ(At(dc, Centre(none).x, Centre(none).y), menu);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(bar_.Hwnd(), screen);

    // A resource that is not there leaves no strip: no image.
    bar_.LoadImageStrip(GetModuleHandleW(nullptr), 999, 16, 16, 0);
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(GetDC(bar_.Hwnd()), client.right, client.bottom);
    old = SelectObject(dc, bitmap);
    bar_.PaintBar(dc, client.right, client.bottom);
    EXPECT_EQ(At(dc, Centre(red).x, Centre(red).y), menu);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(ToolBarTest, ADropDownButtonIsItsImageCellAndArrowAndItsTextWidensIt) {
    bar_.LoadImageStrip(GetModuleHandleW(nullptr), 130, 16, 16, RGB(255, 255, 255));
    ToolBar::ToolBarDropDownButton* plain = bar_.AddDropDownButton(L"", 0);
    ToolBar::ToolBarDropDownButton* named = bar_.AddDropDownButton(L"延伸", 1);
    ToolBar::ToolBarButton* textOnly = bar_.AddButton(L"延伸", {}, -1, 2, 0);
    EXPECT_TRUE(plain->Items().AddItem(L"长度", 0));
    ShowBar();
    // A menu command reaches the toolbar's handler with the item id.
    std::intptr_t chosen = -1;
    // The argument of this event is the command id itself carried in a pointer, not the address of
    // an item; it must not be dereferenced.
    bar_.DropDownItemClicked = ui::EventHandler(this, [&chosen](ui::Control*, void* id) {
        chosen = reinterpret_cast<std::intptr_t>(id);
    });
    // The low word of the parameter is the command id and a high word of 0 marks a menu, so this
    // is what choosing from the menu would send.
    SendMessageW(bar_.Hwnd(), WM_COMMAND, MAKEWPARAM(2, 0), 0);
    EXPECT_EQ(chosen, 2);
    const auto width = [](const ToolBar::ToolBarItem* item) { return item->Bounds().right - item->Bounds().left; };
    // 22 for the image cell and 12 for the arrow; an empty caption adds neither text nor gap.
    EXPECT_EQ(width(plain), 22 + 12);
    // The button of the text alone is 6 wider than its text.
    EXPECT_EQ(width(named) - (22 + 12 + 3), width(textOnly) - 6);

    RECT client{};
    GetClientRect(bar_.Hwnd(), &client);
    HDC screen = GetDC(bar_.Hwnd());
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    bar_.PaintBar(dc, client.right, client.bottom);
    const COLORREF menu = GetSysColor(COLOR_MENU) & 0xFFFFFF;
    for (const ToolBar::ToolBarDropDownButton* item : {plain, named}) {
        SCOPED_TRACE(item->ImageIndex());
        const RECT& b = item->Bounds();
        const int middle = (b.top + b.bottom) / 2;
        // The image centred in its cell left of the arrow, the arrow's triangle in its area.
        EXPECT_EQ(At(dc, b.right - 12 - 11, middle), item == plain ? RGB(255, 0, 0) : RGB(0, 160, 0));
        EXPECT_EQ(At(dc, b.right - 6, b.top + (b.bottom - b.top - 6) / 2 + 1), RGB(103, 140, 189));
        // Near the top of the arrow's area the bar shows through, so the colour found just above
        // belongs to a small arrow and not to a filled area.
        EXPECT_EQ(At(dc, b.right - 6, b.top + 2), menu);
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(bar_.Hwnd(), screen);
}

TEST_F(ToolBarTest, HoveringShowsTheTipOfTheItem) {
    ToolBar::ToolBarButton* tipped = bar_.AddButton(L"A", {}, 0, 2, 0);
    ToolBar::ToolBarButton* plain = bar_.AddButton(L"B", {}, 0, 2, 0);
    tipped->SetTip(L"保存工程");
    plain->SetTip(L"");
    // An empty tip is stored as empty and isn't replaced by the caption.
    EXPECT_TRUE(plain->Tip().empty());
    ShowBar();
    MoveTo(bar_.Hwnd(), Centre(tipped).x, Centre(tipped).y);
    // The toolkit asks for the hover notice after 1000 ms.
    ASSERT_TRUE(uitest::PumpUntil([&] { return bar_.TipArmed(); }));
    ASSERT_NE(bar_.TooltipWindow(), nullptr);
    EXPECT_TRUE(uitest::PumpUntil([&] { return IsWindowVisible(bar_.TooltipWindow()) != FALSE; }));
    // A press disarms and hides it.
    ClickAt(Centre(tipped));
    EXPECT_FALSE(bar_.TipArmed());
    EXPECT_TRUE(uitest::PumpUntil([&] { return IsWindowVisible(bar_.TooltipWindow()) == FALSE; }));
}

TEST_F(ToolBarTest, AnEditableComboEditsItsTextPartAndDropsDownFromItsButton) {
    // Alignment 1 is the centred one, which the editor must take over as ES_CENTER.
    ToolBar::ToolBarComboBox* combo = bar_.AddComboBox(nullptr, 80, true, 1);
    combo->AddItem(L"C8@100\nC8@200");
    std::vector<std::string> changes;
    combo->TextChanged = ui::EventHandler(this, [&](ui::Control*, void* arg) {
        // Only the text before the change is recorded; the combo box never had one, hence the
        // single empty entry expected below.
        changes.push_back(Narrow(static_cast<const ToolBar::TextChangedArgs*>(arg)->previous));
    });
    ToolBar::ToolBarButton* other = bar_.AddButton(L"确定", {}, 0, 2, 0);
    ShowBar();
    const RECT b = combo->Bounds();
    const int middle = (b.top + b.bottom) / 2;
    // With no caption the field begins near the left edge, so this point is in the text part.
    ClickAt(POINT{b.left + 10, middle});
    ASSERT_NE(bar_.Editor(), nullptr);
    EXPECT_TRUE(IsWindowVisible(bar_.Editor()));
    EXPECT_NE(widgettest::Style(bar_.Editor()) & ES_CENTER, 0u);
    // Nothing has to be cleared first as the text is empty. What is typed isn't among the entries,
    // and an editable combo box keeps it all the same.
    widgettest::Type(L"C10@150");
    ClickAt(Centre(other));
    EXPECT_EQ(combo->Text(), L"C10@150");
    EXPECT_EQ(changes, std::vector<std::string>{""});
    // Its button opens the list instead.
    ClickAt(POINT{b.right - 3, middle});
    EXPECT_TRUE(IsWindowVisible(bar_.DropDown().Hwnd()));
    EXPECT_FALSE(IsWindowVisible(bar_.Editor()));
    bar_.DropDown().CloseWithResult(0);
    EXPECT_TRUE(uitest::PumpUntil([&] { return !IsWindowVisible(bar_.DropDown().Hwnd()); }));
    EXPECT_EQ(bar_.PressedItem(), nullptr);
}

} // namespace

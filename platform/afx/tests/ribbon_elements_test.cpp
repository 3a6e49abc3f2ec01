// Ribbon check boxes and combo boxes, driven by injected clicks on a ribbon status bar: a
// combo box's list chooses items through OnSelectItem and posts the element's command, a
// derived OnSelectItem may refuse, and a check box ticks through a derived OnClick.
#include <cstdint>
#include <memory>

#include "platform/afx/ribbon_cmd_ui.h"
#include "platform/afx/ribbon_combo_drop_list.h"
#include "platform/afx/tests/ribbon_status_support.h"

using namespace afxtest;

namespace {

const wchar_t* const kLayers[] = {L"图层0", L"图层1", L"图层2", L"图层3", L"图层4", L"图层5"};

// A combo box that records the choices and may refuse them, as a host's layer box does
// while no drawing is open.
class RecordingCombo : public CMFCRibbonComboBox {
public:
    RecordingCombo(UINT id, bool accept) : CMFCRibbonComboBox(id, FALSE, 40, L"", -1), accept_(accept) {}
    void OnSelectItem(int nItem) override {
        chosen.push_back(nItem);
        if (accept_) CMFCRibbonComboBox::OnSelectItem(nItem);
    }
    std::vector<int> chosen;

private:
    bool accept_;
};

// A check box over a byte that somebody else owns.
class ByteCheckBox : public CMFCRibbonCheckBox {
public:
    ByteCheckBox(LPCWSTR text, std::uint8_t* state) : CMFCRibbonCheckBox(0, text), state_(state) {}
    void OnClick(CPoint) override {
        if (state_) *state_ = *state_ == 0 ? 1 : 0;
        Redraw();
    }
    BOOL IsChecked() const override { return state_ && *state_ != 0; }

private:
    std::uint8_t* state_;
};

class RibbonElementsTest : public RibbonStatusTest {
protected:
    template <typename Combo>
    Combo* AddCombo(Combo* combo) {
        for (const wchar_t* item : kLayers) combo->AddItem(item);
        combo->SetDropDownHeight(200);
        bar_.AddElement(combo, L"");
        Repaint();
        return combo;
    }
    // The list the combo box opened: the pop-up that holds the mouse.
    static RibbonComboDropList* OpenList() {
        return dynamic_cast<RibbonComboDropList*>(CWnd::FromHandlePermanent(::GetCapture()));
    }
    // Opens the combo box's list with a click on its box.
    RibbonComboDropList* Open(CMFCRibbonComboBox& combo) {
        ClickAt(Bar(), Centre(combo.GetDropDownRect()));
        return combo.IsDroppedDown() ? OpenList() : nullptr;
    }
    // Clicks the list's row of the item.
    static void ClickItem(RibbonComboDropList& list, int item) { ClickAt(list.GetSafeHwnd(), Centre(list.ItemRect(item))); }
};

TEST_F(RibbonElementsTest, ItemsAreKeptInOrderAndSelectedByIndex) {
    CMFCRibbonComboBox combo(0, FALSE, 40, L"", -1);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_FALSE(combo.HasEditBox());
    EXPECT_EQ(combo.GetWidth(), 40);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(combo.AddItem(kLayers[i]), i);
    EXPECT_EQ(combo.GetCount(), 6);
    EXPECT_STREQ(combo.GetItem(5), L"图层5");
    EXPECT_EQ(combo.GetItem(6), nullptr);
    EXPECT_EQ(combo.GetItem(-1), nullptr);

    struct Case {
        int index;
        BOOL accepted;
        int selected; // afterwards
    };
    const Case cases[] = {{1, TRUE, 1}, {5, TRUE, 5}, {6, FALSE, 5}, {-2, FALSE, 5}, {-1, TRUE, -1}, {0, TRUE, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(combo.SelectItem(c.index), c.accepted) << c.index;
        EXPECT_EQ(combo.GetCurSel(), c.selected) << c.index;
    }

    // Copies (the ribbon shows them in collapsed panels) keep items, choice and width.
    combo.SelectItem(3);
    std::unique_ptr<CMFCRibbonBaseElement> copy = combo.CreateCopy();
    auto* copied = dynamic_cast<CMFCRibbonComboBox*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetCount(), 6);
    EXPECT_STREQ(copied->GetItem(2), L"图层2");
    EXPECT_EQ(copied->GetCurSel(), 3);
    EXPECT_EQ(copied->GetWidth(), 40);

    combo.RemoveAllItems();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_FALSE(combo.SelectItem(0));
}

TEST_F(RibbonElementsTest, ChoosingInTheListSelectsTheItemAndPostsTheCommand) {
    auto* combo = AddCombo(new RecordingCombo(kFrameApp, true));
    combo->SelectItem(1);
    RibbonComboDropList* list = Open(*combo);
    ASSERT_NE(list, nullptr);
    // Six rows fit in the drop-down height: the list shows them all below the box.
    RECT listRect{}, boxRect = combo->GetDropDownRect();
    ::GetWindowRect(list->GetSafeHwnd(), &listRect);
    ::MapWindowPoints(Bar(), nullptr, reinterpret_cast<POINT*>(&boxRect), 2);
    EXPECT_EQ(listRect.bottom - listRect.top, 6 * list->RowHeight() + 2);
    EXPECT_LE(listRect.bottom - listRect.top, 200);
    EXPECT_EQ(listRect.left, boxRect.left);
    EXPECT_TRUE(listRect.top == boxRect.bottom || listRect.bottom == boxRect.top);

    ClickItem(*list, 4);
    EXPECT_FALSE(combo->IsDroppedDown());
    EXPECT_EQ(OpenList(), nullptr);
    EXPECT_EQ(combo->chosen, std::vector<int>{4});
    EXPECT_EQ(combo->GetCurSel(), 4);
    // The command went to the frame, which answered it before the application.
    EXPECT_EQ(Calls(), std::vector<std::string>{"frame"});
}

TEST_F(RibbonElementsTest, ARefusedChoiceKeepsTheShownItemAndSendsNothing) {
    auto* combo = AddCombo(new RecordingCombo(kFrameApp, false));
    combo->SelectItem(1);
    RibbonComboDropList* list = Open(*combo);
    ASSERT_NE(list, nullptr);
    ClickItem(*list, 3);
    EXPECT_EQ(combo->chosen, std::vector<int>{3});
    EXPECT_EQ(combo->GetCurSel(), 1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(combo->IsDroppedDown());
}

TEST_F(RibbonElementsTest, APressOutsideTheListOrOnTheBoxClosesItWithoutAChoice) {
    auto* combo = AddCombo(new RecordingCombo(kFrameApp, true));
    combo->SelectItem(2);
    struct Case {
        const char* where;
        bool onBox;
    };
    // A pixel inside the arrow's part of the box, which shows the list open.
    const RECT box = combo->GetDropDownRect();
    const POINT arrow{box.right - 3, box.top + 3};
    for (const Case c : {Case{"outside", false}, Case{"on the box", true}}) {
        ASSERT_NE(Open(*combo), nullptr) << c.where;
        bar_.UpdateWindow();
        EXPECT_EQ(PixelAt(Bar(), arrow.x, arrow.y), RibbonFlatLook::kPressed) << c.where;
        RECT frameClient{};
        ::GetClientRect(frame_, &frameClient);
        if (c.onBox)
            ClickAt(Bar(), Centre(combo->GetDropDownRect()));
        else
            ClickAt(frame_, POINT{frameClient.right - 20, 20});
        EXPECT_FALSE(combo->IsDroppedDown()) << c.where;
        EXPECT_EQ(OpenList(), nullptr) << c.where;
        bar_.UpdateWindow();
        EXPECT_NE(PixelAt(Bar(), arrow.x, arrow.y), RibbonFlatLook::kPressed) << c.where;
    }
    EXPECT_TRUE(combo->chosen.empty());
    EXPECT_EQ(combo->GetCurSel(), 2);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(RibbonElementsTest, AnOpenListClosesWhenItsComboBoxLosesItsItemsOrGoesAway) {
    auto* combo = AddCombo(new RecordingCombo(kFrameApp, true));
    ASSERT_NE(Open(*combo), nullptr);
    combo->RemoveAllItems();
    EXPECT_FALSE(combo->IsDroppedDown());
    EXPECT_EQ(OpenList(), nullptr);
    Open(*combo);
    EXPECT_FALSE(combo->IsDroppedDown()) << "nothing to list";

    // A bar deletes its elements with itself; the list must not outlive its combo box.
    bar_.ShowWindow(SW_HIDE); // the other bar takes its place
    auto other = std::make_unique<CMFCRibbonStatusBar>();
    ASSERT_TRUE(other->Create(app_.m_pMainWnd, WS_CHILD | WS_VISIBLE, AFX_IDW_STATUS_BAR + 1));
    auto* doomed = new RecordingCombo(kFrameApp, true);
    for (const wchar_t* item : kLayers) doomed->AddItem(item);
    other->AddElement(doomed, L"");
    other->RedrawWindow();
    ClickAt(other->GetSafeHwnd(), Centre(doomed->GetDropDownRect()));
    ASSERT_TRUE(doomed->IsDroppedDown());
    other.reset();
    EXPECT_EQ(OpenList(), nullptr);
    Pump();
}

TEST_F(RibbonElementsTest, ALongListScrollsWithinItsDropDownHeight) {
    auto* combo = new RecordingCombo(kFrameApp, true);
    for (int i = 0; i < 40; ++i) combo->AddItem((L"项目" + std::to_wstring(i)).c_str());
    combo->SetDropDownHeight(200);
    combo->SelectItem(0);
    bar_.AddElement(combo, L"");
    Repaint();
    RibbonComboDropList* list = Open(*combo);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsScrolling());
    RECT client{};
    list->GetClientRect(&client);
    EXPECT_LE(client.bottom, 200);
    EXPECT_GT(client.bottom, 200 - list->RowHeight() - 2);
    EXPECT_EQ(list->TopRow(), 0);
    const int shown = (client.bottom - 2 - 2 * RibbonComboDropList::kScrollStrip) / list->RowHeight();

    // The bottom strip pages down (keeping a row), the top one back; the ends hold.
    struct Press {
        bool down;
        int top; // afterwards
    };
    const int page = shown - 1;
    for (const Press p : {Press{true, page}, Press{true, 2 * page}, Press{false, page}, Press{false, 0},
                          Press{false, 0}}) {
        ClickAt(list->GetSafeHwnd(), POINT{client.right / 2, p.down ? client.bottom - 4 : 4});
        ASSERT_TRUE(combo->IsDroppedDown()) << "a strip does not close the list";
        EXPECT_EQ(list->TopRow(), p.top);
    }
    for (int i = 0; i < 20; ++i) ClickAt(list->GetSafeHwnd(), POINT{client.right / 2, client.bottom - 4});
    EXPECT_EQ(list->TopRow(), 40 - shown) << "the last page ends with the last item";

    // A row chooses the item shown there.
    ClickAt(list->GetSafeHwnd(), Centre(list->ItemRect(37)));
    EXPECT_EQ(combo->chosen, std::vector<int>{37});
    EXPECT_EQ(combo->GetCurSel(), 37);
}

TEST_F(RibbonElementsTest, ACheckBoxTicksThroughItsDerivedClick) {
    std::uint8_t state = 0;
    auto* box = new ByteCheckBox(L"显示轴网", &state);
    bar_.AddElement(box, L"");
    Repaint();
    const RECT r = box->GetRect();
    const int top = (r.top + r.bottom - CMFCRibbonCheckBox::kBoxSize) / 2;
    // Inside the box's frame.
    const RECT inside{r.left + 4, top + 1, r.left + 2 + CMFCRibbonCheckBox::kBoxSize, top + CMFCRibbonCheckBox::kBoxSize - 1};

    struct Step {
        std::uint8_t state;
        bool ticked;
    };
    for (const Step step : {Step{1, true}, Step{0, false}, Step{1, true}}) {
        ClickAt(Bar(), Centre(r));
        bar_.UpdateWindow();
        EXPECT_EQ(state, step.state);
        EXPECT_EQ(box->IsChecked() != FALSE, step.ticked);
        const int ink = PixelsOtherThan(Bar(), inside, RGB(255, 255, 255));
        if (step.ticked)
            EXPECT_GT(ink, 8) << "a tick is drawn";
        else
            EXPECT_EQ(ink, 0) << "the box is empty";
    }
    // The plain check box posts its command instead.
    EXPECT_TRUE(Calls().empty());
    auto* plain = new CMFCRibbonCheckBox(kFrameApp, L"plain");
    bar_.AddElement(plain, L"");
    Repaint();
    ClickAt(Bar(), Centre(plain->GetRect()));
    EXPECT_EQ(Calls(), std::vector<std::string>{"frame"});
}

TEST_F(RibbonElementsTest, AccessibilityDataOfACheckBoxFollowsItsTick) {
    std::uint8_t state = 0;
    auto* box = new ByteCheckBox(L"显示钢筋", &state);
    bar_.AddElement(box, L"");
    Repaint();
    struct Case {
        std::uint8_t state;
        const wchar_t* action;
        bool checkedState;
    };
    for (const Case c : {Case{0, L"Check", false}, Case{1, L"Uncheck", true}, Case{7, L"Uncheck", true}}) {
        state = c.state;
        CAccessibilityData data;
        EXPECT_TRUE(box->SetACCData(nullptr, data));
        EXPECT_EQ(data.m_strAccDefAction, c.action) << int(c.state);
        EXPECT_EQ(data.m_nAccRole, 44);
        EXPECT_EQ((data.m_nAccState & STATE_SYSTEM_CHECKED) != 0, c.checkedState) << int(c.state);
        EXPECT_EQ(data.m_strAccName, L"显示钢筋");
        // The place is on the screen, where the bar shows the box.
        RECT screen = box->GetRect();
        ::MapWindowPoints(Bar(), nullptr, reinterpret_cast<POINT*>(&screen), 2);
        EXPECT_EQ(data.m_rectAccLocation.left, screen.left);
        EXPECT_EQ(data.m_rectAccLocation.bottom, screen.bottom);
    }
    // Without a byte the box is never ticked.
    ByteCheckBox loose(L"loose", nullptr);
    CAccessibilityData data;
    loose.SetACCData(nullptr, data);
    EXPECT_EQ(data.m_strAccDefAction, L"Check");
}

} // namespace

namespace {

TEST_F(RibbonElementsTest, UpdateHandlersEnableAndTickACheckBox) {
    struct Case {
        UINT id;
        bool disabled;
        bool checked;
    };
    const Case cases[] = {
        {kAllFour, false, false}, // a handler runs it
        {kNobody, true, false},   // nothing answers: greyed
        {kChecked, true, true},   // only an update handler, which ticks it
        {0, false, false},        // no command at all
        // Registered elements are numbered down from 0xFFFFFFFF; no command carries such
        // an id, so no handler can grey them.
        {0xFFFFFFFEu, false, false},
    };
    for (const Case& c : cases) {
        CMFCRibbonCheckBox box(c.id, L"box");
        CMFCRibbonCmdUI ui;
        box.OnUpdateCmdUI(&ui, app_.Frame(), TRUE);
        EXPECT_EQ(box.IsDisabled() != FALSE, c.disabled) << c.id;
        EXPECT_EQ(box.IsChecked() != FALSE, c.checked) << c.id;
    }
}

} // namespace

// The property grid: groups that expand and collapse by a click on their box, values edited
// in place and taken with Enter (and the notice to the parent) or dropped with Escape,
// option lists, bold modified values, the description area, button rows and colour rows.
#include <algorithm>
#include <functional>

#include "platform/afx/tests/afx_fixture.h"

using namespace afxtest;

namespace {

// Drives a property grid through injected mouse and keyboard input and checks what comes of it:
// row values, row rectangles, the child window of an edit, and painted pixels. Input goes into the
// queue and takes effect when the fixture pumps messages; a changed value then comes back to the
// host window as a registered message, which is recorded and may run a callback of the test. The
// fixture's host and grid are shared by the steps of a test, so loops over cases empty the grid
// and the recorded notices before they start the next case.
constexpr UINT kGridId = 2;

// The grid's parent: it records the notices of changed values.
class GridHost : public CWnd {
public:
    // Control id and row of each notice, in order of arrival. A callback may empty the grid, which
    // deletes its rows, so a stored row pointer may be dereferenced only while that row is still
    // in the grid.
    std::vector<std::pair<WPARAM, CMFCPropertyGridProperty*>> notices;
    std::function<void(CMFCPropertyGridProperty*)> onNotice;
    // Records the notice before it runs the callback, so the count is right even when the callback
    // deletes the row that sent it.
    LRESULT OnPropertyChanged(WPARAM wParam, LPARAM lParam) {
        auto* prop = reinterpret_cast<CMFCPropertyGridProperty*>(lParam);
        notices.emplace_back(wParam, prop);
        if (onNotice) onNotice(prop);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GridHost, CWnd)
    ON_REGISTERED_MESSAGE(AFX_WM_PROPERTY_CHANGED, &GridHost::OnPropertyChanged)
END_MESSAGE_MAP()

// Shows the parts the grid lays out.
class OpenGrid : public CMFCPropertyGridCtrl {
public:
    // The layout rectangle is a protected member of the control, so the grid under test is of this
    // derived class to let the tests read it.
    RECT Description() const { return m_rectDescr; }
};

// A row with a button of its own, as a program derives it.
class ButtonRow : public CMFCPropertyGridProperty {
public:
    ButtonRow(const std::wstring& name, const COleVariant& value, bool withButton)
        : CMFCPropertyGridProperty(name, value, L"a button row"), withButton_(withButton) {}
    // The grid asks this when it lays out the row: with false the button rectangle has no width,
    // and a click at the row's right end does not reach OnClickButton.
    BOOL HasButton() const override { return withButton_; }
    void OnClickButton(CPoint point) override {
        ++clicks;
        lastClick = point;
    }
    RECT ButtonRect() const { return m_rectButton; }
    int clicks = 0;
    CPoint lastClick;

private:
    bool withButton_;
};

// Pixels darker than mid-grey in r of the window.
int Ink(HWND w, const RECT& r) {
    ::UpdateWindow(w);
    // The window is brought up to date first, since pixels read before a pending paint would still
    // show the old state.
    HDC dc = ::GetDC(w);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF p = ::GetPixel(dc, x, y);
            // The comparison adds 1 or 0. The three channels are summed against 384, so black (0)
            // and pure red (255) count as ink, while mid-grey (384) and white (765) do not.
            n += GetRValue(p) + GetGValue(p) + GetBValue(p) < 3 * 128;
        }
    ::ReleaseDC(w, dc);
    return n;
}

// Gives each test a visible host window with an empty grid in it, and helpers that act as a user
// would. Rows are created with new and handed to the grid or to a parent row, which then owns and
// deletes them.
class PropertyGridTest : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        LPCWSTR cls = AfxRegisterWndClass(0);
        ASSERT_TRUE(host_.CreateEx(0, cls, L"grid host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 520, nullptr,
                                   nullptr));
        ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 400, 480}, &host_, kGridId));
        // Without the header the first row starts at the top of the client area, which the
        // scrolling test counts on when it expects a top of 0.
        grid_.EnableHeaderCtrl(FALSE);
        grid_.SetVSDotNetLook();
        // Bold type for modified values has to be switched on; the test of bold values compares
        // against it and turns it off and on again.
        grid_.MarkModifiedProperties();
        ::SetActiveWindow(host_.GetSafeHwnd());
        Pump();
    }
    void TearDown() override {
        // Destroying the host takes its child grid along, with any edit a test left open. The test
        // for a handle covers a SetUp that failed before the window existed.
        if (host_.GetSafeHwnd()) host_.DestroyWindow();
        Pump();
    }

    // Takes a point in client coordinates of w, or of the grid when w is null. Injection works in
    // screen coordinates, hence the conversion. The mouse is moved first so that the press lands
    // there, and press and release are both queued before the messages run.
    void Click(POINT client, HWND w = nullptr) {
        POINT p = client;
        ::ClientToScreen(w ? w : grid_.GetSafeHwnd(), &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        Pump();
    }
    // Sends press and release to whatever window has the focus, so during an edit the key reaches
    // the in-place control and otherwise the grid.
    void Key(UINT vk) {
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
        Pump();
    }
    void Type(const std::wstring& text) {
        for (wchar_t c : text) PlatformInjectChar(c, 0);
        Pump();
    }
    static POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    // A point 20 pixels right of the name column, at half the row's height. The row must be laid
    // out and in view: a hidden row's rectangle does not give its place.
    POINT ValuePoint(const CMFCPropertyGridProperty& p) const {
        return POINT{grid_.GetLeftColumnWidth() + 20, Centre(p.GetRect()).y};
    }
    // The in-place control: the grid's child window, if any.
    HWND InPlace() const { return ::GetWindow(grid_.GetSafeHwnd(), GW_CHILD); }

    GridHost host_;
    OpenGrid grid_;
};

TEST_F(PropertyGridTest, GroupsExpandAndCollapseByAClickOnTheirBox) {
    auto* first = new CMFCPropertyGridProperty(L"几何");
    first->AddSubItem(new CMFCPropertyGridProperty(L"宽度", COleVariant(300.0)));
    first->AddSubItem(new CMFCPropertyGridProperty(L"高度", COleVariant(600.0)));
    auto* second = new CMFCPropertyGridProperty(L"钢筋");
    second->AddSubItem(new CMFCPropertyGridProperty(L"箍筋", COleVariant(L"A8@100/200")));
    ASSERT_EQ(grid_.AddProperty(first), 0);
    ASSERT_EQ(grid_.AddProperty(second), 1);
    EXPECT_EQ(grid_.AddProperty(first), -1) << "a row is in the grid once";
    const int row = grid_.GetRowHeight();
    // The box sits at the left edge, so half a row height in from the left and the middle of the
    // row hits it. The rectangle is read anew for each click, because the second group moves when
    // the first one folds.
    const auto boxOf = [&](CMFCPropertyGridProperty* g) { return POINT{row / 2, Centre(g->GetRect()).y}; };

    // Both groups start open. Each step clicks one group and gives the state of both afterwards,
    // which shows that a click leaves the other group alone: open/open, then closed/open,
    // closed/closed, open/closed, open/open.
    struct Step {
        CMFCPropertyGridProperty* group;
        bool firstOpen, secondOpen;
    } steps[] = {{first, false, true}, {second, false, false}, {first, true, false}, {second, true, true}};
    for (const Step& s : steps) {
        Click(boxOf(s.group));
        EXPECT_EQ(first->IsExpanded(), s.firstOpen);
        EXPECT_EQ(second->IsExpanded(), s.secondOpen);
        // A collapsed group's rows are not shown, and the next group follows right after.
        EXPECT_EQ(first->GetSubItem(1)->GetRect().bottom > 0, s.firstOpen);
        EXPECT_EQ(second->GetSubItem(0)->GetRect().bottom > 0, s.secondOpen);
        // An open first group takes three rows, its own and two below it; a closed one takes one.
        // With rows 20 high and the group at 0, the second group starts at 60 or at 20.
        EXPECT_EQ(second->GetRect().top, first->GetRect().top + row * (s.firstOpen ? 3 : 1));
    }
    // A click on a group's name selects it and leaves it as it was.
    Click(POINT{row * 3, Centre(first->GetRect()).y});
    EXPECT_TRUE(first->IsExpanded());
    EXPECT_EQ(grid_.GetCurSel(), first);
}

TEST_F(PropertyGridTest, EnterTakesTheTypedValueAndEscapeDropsIt) {
    // One edit per case: the starting value, the text typed over it, the key that ends the edit,
    // and the value expected after it. The expected variant also carries the type, so an integer
    // row must not come back as text. The uint64 case uses the largest value, which no signed
    // 64-bit type holds.
    struct Case {
        const char* what;
        COleVariant value;
        std::wstring typed;
        UINT key;
        bool changes;
        COleVariant expected;
    } cases[] = {
        {"text", COleVariant(L"KL1"), L"梁KL2", VK_RETURN, true, COleVariant(L"梁KL2")},
        {"double", COleVariant(300.0), L"2.5", VK_RETURN, true, COleVariant(2.5)},
        {"integer", COleVariant(7), L"42", VK_RETURN, true, COleVariant(42)},
        {"int", COleVariant(7, VT_INT), L"-3", VK_RETURN, true, COleVariant(-3, VT_INT)},
        {"uint64", COleVariant(5ull), L"18446744073709551615", VK_RETURN, true, COleVariant(~0ull)},
        {"not a number", COleVariant(7), L"x1", VK_RETURN, false, COleVariant(7)},
        {"same value", COleVariant(L"KL1"), L"KL1", VK_RETURN, false, COleVariant(L"KL1")},
        {"escape", COleVariant(L"KL1"), L"KL9", VK_ESCAPE, false, COleVariant(L"KL1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh row for each case, so that neither the original value nor the modified state
        // carries over from the case before.
        grid_.RemoveAll();
        host_.notices.clear();
        auto* prop = new CMFCPropertyGridProperty(L"编号", c.value, L"构件的编号");
        grid_.AddProperty(prop);
        Click(ValuePoint(*prop));
        HWND edit = InPlace();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(::GetFocus(), edit);
        EXPECT_TRUE(prop->IsInPlaceEditing());
        Type(c.typed); // the old text is selected, so typing replaces it
        Key(c.key);
        EXPECT_EQ(InPlace(), nullptr) << "the edit ends";
        EXPECT_FALSE(prop->IsInPlaceEditing());
        EXPECT_TRUE(prop->GetValue() == c.expected) << std::string(prop->FormatProperty().begin(), prop->FormatProperty().end());
        EXPECT_EQ(prop->IsModified(), c.changes);
        // Text that cannot be read as the row's type, and text equal to the present value, send no
        // notice. This is an ASSERT because the lines below index the first notice.
        ASSERT_EQ(host_.notices.size(), c.changes ? 1u : 0u);
        if (c.changes) {
            // The message's wParam is the control id of the grid, so a parent with several grids
            // can tell them apart.
            EXPECT_EQ(host_.notices[0].first, kGridId);
            EXPECT_EQ(host_.notices[0].second, prop);
        }
    }
}

TEST_F(PropertyGridTest, LeavingTheEditTakesItsText) {
    auto* a = new CMFCPropertyGridProperty(L"甲", COleVariant(L"1"));
    auto* b = new CMFCPropertyGridProperty(L"乙", COleVariant(L"2"));
    grid_.AddProperty(a);
    grid_.AddProperty(b);
    Click(ValuePoint(*a));
    Type(L"11");
    Click(ValuePoint(*b)); // the click on another row ends the first edit and starts one there
    EXPECT_EQ(a->FormatProperty(), L"11");
    // One notice although two edits were started: the second row's edit is still open and its text
    // untouched.
    ASSERT_EQ(host_.notices.size(), 1u);
    EXPECT_EQ(host_.notices[0].second, a);
    EXPECT_TRUE(b->IsInPlaceEditing());
    EXPECT_EQ(grid_.GetCurSel(), b);
}

TEST_F(PropertyGridTest, TheParentMayEmptyTheGridWhileItHandlesTheNotice) {
    auto* prop = new CMFCPropertyGridProperty(L"图层", COleVariant(L"图层0"));
    grid_.AddProperty(prop);
    // Runs inside the grid's own handling of Enter. The row is read before RemoveAll deletes it;
    // after Key returns, prop dangles, so the checks below look only at the grid and the number of
    // notices.
    host_.onNotice = [&](CMFCPropertyGridProperty* changed) {
        EXPECT_EQ(changed->FormatProperty(), L"图层5");
        grid_.RemoveAll(); // as a pane that lists the selection again does
    };
    Click(ValuePoint(*prop));
    Type(L"图层5");
    Key(VK_RETURN);
    EXPECT_EQ(host_.notices.size(), 1u);
    EXPECT_EQ(grid_.GetPropertyCount(), 0);
    EXPECT_EQ(InPlace(), nullptr);
}

TEST_F(PropertyGridTest, MovingToARowThatTheNoticeRemovedIsRefused) {
    auto* a = new CMFCPropertyGridProperty(L"甲", COleVariant(L"1"));
    auto* b = new CMFCPropertyGridProperty(L"乙", COleVariant(L"2"));
    grid_.AddProperty(a);
    grid_.AddProperty(b);
    // Stays in place for both halves of this test, so each edit that ends with a new text empties
    // the grid.
    host_.onNotice = [&](CMFCPropertyGridProperty*) { grid_.RemoveAll(); };
    Click(ValuePoint(*a));
    // Makes the text differ from the old "1"; an unchanged text would send no notice and b would
    // survive.
    Type(L"9");
    // Ending a's edit empties the grid, b with it.
    EXPECT_FALSE(grid_.EditItem(b));
    EXPECT_EQ(host_.notices.size(), 1u);
    EXPECT_EQ(grid_.GetCurSel(), nullptr);
    EXPECT_EQ(InPlace(), nullptr);

    // The first pair was deleted by the callback, so both pointers are given new rows before they
    // are used again.
    grid_.AddProperty(a = new CMFCPropertyGridProperty(L"甲", COleVariant(L"1")));
    grid_.AddProperty(b = new CMFCPropertyGridProperty(L"乙", COleVariant(L"2")));
    Click(ValuePoint(*a));
    Type(L"8");
    // The same trap by way of the selection: leaving a's edit sends the notice, the grid is
    // emptied, and b is gone before it can be selected. The notices were not cleared, so the count
    // goes from 1 to 2.
    grid_.SetCurSel(b);
    EXPECT_EQ(host_.notices.size(), 2u);
    EXPECT_EQ(grid_.GetCurSel(), nullptr);
}

TEST_F(PropertyGridTest, AnOptionListChoosesAnOption) {
    // Rows with a closed list, rows that also allow free typing, and a yes-or-no row whose options
    // come from its type. Each case gives how the edit is opened, the keys pressed, and the text
    // the row must show at the end.
    struct Case {
        const char* what;
        BOOL allowEdit;
        bool byButton; // open the list with the row's button
        std::vector<UINT> keys;
        std::wstring expected;
    } cases[] = {
        {"list: down arrow, enter", FALSE, false, {VK_DOWN, VK_RETURN}, L"图层2"},
        {"list: escape keeps the value", FALSE, false, {VK_DOWN, VK_ESCAPE}, L"图层1"},
        {"list dropped by the button", FALSE, true, {VK_DOWN, VK_RETURN}, L"图层2"},
        {"free typing: down arrow, enter", TRUE, false, {VK_DOWN, VK_RETURN}, L"图层2"},
        {"yes or no", FALSE, false, {VK_DOWN, VK_RETURN}, L"False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid_.RemoveAll();
        host_.notices.clear();
        // The expected text tells the yes-or-no case apart: only that case expects "False". It
        // gets a boolean row, and no options are added by hand.
        const bool yesNo = c.expected == L"False";
        auto* prop = yesNo ? new CMFCPropertyGridProperty(L"可见", COleVariant(true))
                           : new CMFCPropertyGridProperty(L"图层", COleVariant(L"图层1"), L"所在图层");
        if (!yesNo) {
            for (const wchar_t* option : {L"图层0", L"图层1", L"图层2", L"图层3"}) prop->AddOption(option);
            EXPECT_FALSE(prop->AddOption(L"图层1")) << "options are unique";
            prop->AllowEdit(c.allowEdit);
        }
        grid_.AddProperty(prop);
        ASSERT_TRUE(prop->HasButton());
        if (c.byButton) {
            // Four pixels in from the right edge lies on the row's button. This way the list must
            // already be dropped when the edit starts.
            Click(POINT{prop->GetRect().right - 4, Centre(prop->GetRect()).y});
            ASSERT_NE(InPlace(), nullptr);
            EXPECT_TRUE(::SendMessageW(InPlace(), CB_GETDROPPEDSTATE, 0, 0));
        } else {
            Click(ValuePoint(*prop));
        }
        HWND combo = InPlace();
        ASSERT_NE(combo, nullptr);
        wchar_t cls[32] = L"";
        ::GetClassNameW(combo, cls, 32);
        EXPECT_STREQ(cls, L"ComboBox");
        EXPECT_EQ(::SendMessageW(combo, CB_GETCOUNT, 0, 0), yesNo ? 2 : 4);
        // The layer row starts at the second of four options, index 1, so one press of the down
        // arrow leads to index 2. The boolean row starts at index 0 of two, and the same key leads
        // to index 1, false.
        EXPECT_EQ(::SendMessageW(combo, CB_GETCURSEL, 0, 0), yesNo ? 0 : 1) << "the current value is chosen";
        for (UINT key : c.keys) Key(key);
        EXPECT_EQ(InPlace(), nullptr) << "the choice ends the edit";
        EXPECT_EQ(prop->FormatProperty(), c.expected);
        // The Escape case is the one that expects the starting text, and a value that was kept
        // sends no notice.
        EXPECT_EQ(host_.notices.size(), c.expected == L"图层1" ? 0u : 1u);
        if (yesNo) {
            EXPECT_TRUE(prop->GetValue() == COleVariant(false)) << "still a VT_BOOL";
        }
    }
}

// A program in another language names the two values of yes-or-no rows: the rows show them,
// offer them and read the choice back, whether the labels came before or after the row.
TEST_F(PropertyGridTest, YesOrNoRowsUseTheGridsLabels) {
    for (const bool labelsFirst : {true, false}) {
        SCOPED_TRACE(labelsFirst ? "labels before the row" : "labels after the row");
        grid_.RemoveAll();
        // Puts known labels in place at the start of each pass; otherwise the second pass would
        // begin with the labels the first one set, and setting them after the row would prove
        // nothing.
        grid_.SetBoolLabels(L"True", L"False");
        if (labelsFirst) grid_.SetBoolLabels(L"是", L"否");
        auto* prop = new CMFCPropertyGridProperty(L"锁定", COleVariant(true));
        grid_.AddProperty(prop);
        if (!labelsFirst) grid_.SetBoolLabels(L"是", L"否");
        EXPECT_EQ(prop->FormatProperty(), L"是");
        // Option 0 is the label for true and option 1 the label for false, so from a true value
        // one down arrow chooses false.
        ASSERT_EQ(prop->GetOptionCount(), 2);
        EXPECT_STREQ(prop->GetOption(0), L"是");
        EXPECT_STREQ(prop->GetOption(1), L"否");
        Click(ValuePoint(*prop));
        ASSERT_NE(InPlace(), nullptr);
        Key(VK_DOWN);
        Key(VK_RETURN);
        EXPECT_EQ(prop->FormatProperty(), L"否");
        EXPECT_TRUE(prop->GetValue() == COleVariant(false)) << "still a VT_BOOL";
    }
    grid_.SetBoolLabels(L"True", L"False");
}

TEST_F(PropertyGridTest, ModifiedValuesAreBoldWhenMarked) {
    auto* prop = new CMFCPropertyGridProperty(L"标高", COleVariant(L"12345"));
    grid_.AddProperty(prop);
    const RECT r = prop->GetRect();
    // The value cell without its outermost pixels: one is left off at the name column's side and
    // one at the bottom, so that the count is about the text and not about lines between cells.
    const RECT value{grid_.GetLeftColumnWidth() + 1, r.top, r.right, r.bottom - 1};
    const int plain = Ink(grid_.GetSafeHwnd(), value);
    // With no ink at all the comparisons below would say nothing about the text.
    ASSERT_GT(plain, 0);
    EXPECT_FALSE(prop->IsModified());

    // The same text, now differing from the original value.
    prop->SetOriginalValue(COleVariant(L"0"));
    EXPECT_TRUE(prop->IsModified());
    EXPECT_GT(Ink(grid_.GetSafeHwnd(), value), plain) << "bold";
    // The row is still modified here; just the marking is off, so the ink must fall back to the
    // exact plain count.
    grid_.MarkModifiedProperties(FALSE);
    EXPECT_EQ(Ink(grid_.GetSafeHwnd(), value), plain) << "not marked";
    grid_.MarkModifiedProperties(TRUE);
    prop->SetOriginalValue(prop->GetValue()); // taken as the reference value again
    EXPECT_FALSE(prop->IsModified());
    EXPECT_EQ(Ink(grid_.GetSafeHwnd(), value), plain);
}

TEST_F(PropertyGridTest, TheDescriptionAreaShowsTheSelectedRow) {
    grid_.EnableDescriptionArea();
    grid_.SetShowDragContext(FALSE);
    auto* described = new CMFCPropertyGridProperty(L"A1", COleVariant(L"x"), L"混凝土强度等级，例如C30或C35");
    auto* bare = new CMFCPropertyGridProperty(L"B1", COleVariant(L"y"));
    grid_.AddProperty(described);
    grid_.AddProperty(bare);
    const RECT area = grid_.Description();
    // There must be room for the name and for a description below it.
    ASSERT_GT(area.bottom - area.top, grid_.GetRowHeight() * 2);
    RECT client{};
    grid_.GetClientRect(&client);
    EXPECT_EQ(area.bottom, client.bottom) << "at the bottom";
    EXPECT_LE(described->GetRect().bottom, area.top);

    // The three counts are taken in the order of growing content: no row selected, a row with a
    // name alone, a row with name and description. Each click at x 40 lands in the name column, so
    // it selects without opening an edit.
    const int nothing = Ink(grid_.GetSafeHwnd(), area);
    Click(POINT{40, Centre(bare->GetRect()).y});
    const int nameOnly = Ink(grid_.GetSafeHwnd(), area);
    Click(POINT{40, Centre(described->GetRect()).y});
    const int withText = Ink(grid_.GetSafeHwnd(), area);
    EXPECT_GT(nameOnly, nothing) << "the name is shown";
    // The margin of 50 pixels keeps the small difference in ink between the names "A1" and "B1"
    // from passing for a description.
    EXPECT_GT(withText, nameOnly + 50) << "and the description under it";

    grid_.EnableDescriptionArea(FALSE);
    EXPECT_EQ(grid_.Description().bottom, 0);
}

TEST_F(PropertyGridTest, AButtonRowCallsItsButton) {
    auto* withButton = new ButtonRow(L"钢筋", COleVariant(L"3C25"), true);
    // With typing off, a click on the value opens no edit, so the button is the one part of the
    // row that reacts.
    withButton->AllowEdit(FALSE);
    auto* without = new ButtonRow(L"箍筋", COleVariant(L"A8"), false);
    without->AllowEdit(FALSE);
    grid_.AddProperty(withButton);
    grid_.AddProperty(without);
    const RECT button = withButton->ButtonRect();
    ASSERT_GT(button.right - button.left, 0);
    EXPECT_EQ(button.right, withButton->GetRect().right);
    EXPECT_EQ(without->ButtonRect().right - without->ButtonRect().left, 0);

    Click(Centre(button));
    EXPECT_EQ(withButton->clicks, 1);
    // The row gets the click in the grid's client coordinates, the same ones its rectangles use.
    EXPECT_EQ(withButton->lastClick, CPoint(Centre(button)));
    Click(ValuePoint(*withButton));
    EXPECT_EQ(withButton->clicks, 1) << "the value is not the button";
    EXPECT_EQ(InPlace(), nullptr) << "typing is not allowed";
    // The place where the other row has its button; here it is part of the value.
    Click(POINT{without->GetRect().right - 4, Centre(without->GetRect()).y});
    EXPECT_EQ(without->clicks, 0);
    withButton->Enable(FALSE);
    Click(Centre(button));
    EXPECT_EQ(withButton->clicks, 1) << "a disabled row's button does nothing";
}

TEST_F(PropertyGridTest, AColourRowIsChosenFromItsChooser) {
    auto* colour = new CMFCPropertyGridColorProperty(L"颜色", RGB(255, 0, 0), nullptr, L"显示颜色");
    grid_.AddProperty(colour);
    // The colour is kept as a 32-bit integer and shown as its red, green and blue parts in
    // decimal.
    EXPECT_EQ(colour->GetValue().vt, VT_I4);
    EXPECT_EQ(colour->GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(colour->FormatProperty(), L"255, 0, 0");

    // Escape closes the chooser and keeps the colour.
    Click(POINT{colour->GetRect().right - 4, Centre(colour->GetRect()).y});
    // The chooser is a window of its own that exists only while it is open, so a null handle means
    // closed.
    ASSERT_NE(colour->GetChooserWindow(), nullptr);
    Key(VK_ESCAPE);
    EXPECT_EQ(colour->GetChooserWindow(), nullptr);
    EXPECT_TRUE(host_.notices.empty());

    // A pick takes the colour under the mouse.
    Click(POINT{colour->GetRect().right - 4, Centre(colour->GetRect()).y});
    HWND chooser = colour->GetChooserWindow();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(::IsWindowVisible(chooser));
    RECT inside{};
    ::GetClientRect(chooser, &inside);
    ::UpdateWindow(chooser);
    // A point inside a swatch of another colour: one whose neighbours share its colour.
    HDC dc = ::GetDC(chooser);
    POINT pick{-1, -1};
    COLORREF under = 0;
    const int y = inside.bottom / 2;
    // Walks right from the middle of the chooser along one line of pixels until a point is found.
    // The row's present red and the window background are passed over, since picking them would
    // change nothing or hit no swatch. Stopping short of right - 2 keeps the look two pixels ahead
    // inside the client area: at a width of 100 the last x is 97 and the pixel read is 99.
    for (int x = inside.right / 2; x < inside.right - 2 && pick.x < 0; ++x) {
        const COLORREF p = ::GetPixel(dc, x, y);
        if (p == RGB(255, 0, 0) || p == ::GetSysColor(COLOR_WINDOW)) continue;
        if (::GetPixel(dc, x - 2, y) == p && ::GetPixel(dc, x + 2, y) == p && ::GetPixel(dc, x, y - 2) == p &&
            ::GetPixel(dc, x, y + 2) == p)
            pick = POINT{x, y}, under = p;
    }
    ::ReleaseDC(chooser, dc);
    // Still -1 if no swatch was found; a click there would fall outside the chooser.
    ASSERT_GE(pick.x, 0) << "a swatch right of the middle";
    ASSERT_NE(under, RGB(255, 0, 0));
    Click(pick, chooser);
    EXPECT_EQ(colour->GetColor(), under);
    EXPECT_EQ(colour->GetChooserWindow(), nullptr);
    EXPECT_FALSE(::IsWindow(chooser));
    ASSERT_EQ(host_.notices.size(), 1u);
    EXPECT_EQ(host_.notices[0].second, colour);
    EXPECT_TRUE(colour->IsModified());
}

TEST_F(PropertyGridTest, ALongListScrollsByWheelAndFollowsTheSelection) {
    ::MoveWindow(grid_.GetSafeHwnd(), 0, 0, 400, 200, TRUE);
    std::vector<CMFCPropertyGridProperty*> rows;
    for (int i = 0; i < 20; ++i) {
        rows.push_back(new CMFCPropertyGridProperty(L"行" + std::to_wstring(i), COleVariant(i)));
        grid_.AddProperty(rows.back());
    }
    const int row = grid_.GetRowHeight();
    // Whole rows that fit into the 200 pixels: 10 if a row were 20 high. The list must be longer
    // than that, or there is nothing to scroll.
    const int visible = 200 / row;
    ASSERT_LT(visible, 20);
    Click(POINT{40, row / 2}); // selects the first row and takes the focus
    EXPECT_EQ(grid_.GetCurSel(), rows[0]);

    PlatformInjectMouseWheel(-WHEEL_DELTA, 0); // towards the user: later rows come up
    Pump();
    EXPECT_EQ(rows[0]->GetRect().bottom, 0) << "scrolled out";
    // One notch scrolls three rows, so row 3 is now at the top.
    EXPECT_EQ(rows[3]->GetRect().top, 0);
    // Ten notches back would be thirty rows, far more than were scrolled; the list has to stop at
    // its first row.
    PlatformInjectMouseWheel(10 * WHEEL_DELTA, 0);
    Pump();
    EXPECT_EQ(rows[0]->GetRect().top, 0) << "not above the first row";

    // Walking down with the keys keeps the selected row in view.
    for (int i = 0; i < 19; ++i) Key(VK_DOWN);
    EXPECT_EQ(grid_.GetCurSel(), rows[19]);
    EXPECT_GT(rows[19]->GetRect().bottom, 0);
    EXPECT_LE(rows[19]->GetRect().bottom, 200);
    Key(VK_DOWN);
    EXPECT_EQ(grid_.GetCurSel(), rows[19]) << "stays on the last row";
    // Enter edits the selected row.
    Key(VK_RETURN);
    EXPECT_TRUE(rows[19]->IsInPlaceEditing());
    Key(VK_ESCAPE);
    EXPECT_FALSE(rows[19]->IsInPlaceEditing());
}

TEST_F(PropertyGridTest, RowsAreFoundByDataAndRemoved) {
    auto* group = new CMFCPropertyGridProperty(L"组", 1);
    auto* inner = new CMFCPropertyGridProperty(L"甲", COleVariant(1), nullptr, 11);
    group->AddSubItem(inner);
    grid_.AddProperty(group);
    grid_.AddProperty(new CMFCPropertyGridProperty(L"乙", COleVariant(2), nullptr, 12));
    // The second field says whether rows inside groups are searched too. Data 11 belongs to the
    // row within the group, so it is found with TRUE and not with FALSE; 99 belongs to no row.
    struct Case {
        DWORD_PTR data;
        BOOL subItems;
        const wchar_t* found;
    } cases[] = {{1, TRUE, L"组"}, {11, TRUE, L"甲"}, {11, FALSE, nullptr}, {12, FALSE, L"乙"}, {99, TRUE, nullptr}};
    for (const Case& c : cases) {
        CMFCPropertyGridProperty* p = grid_.FindItemByData(c.data, c.subItems);
        if (!c.found) {
            EXPECT_EQ(p, nullptr) << c.data;
            continue;
        }
        ASSERT_NE(p, nullptr) << c.data;
        EXPECT_EQ(p->GetName(), c.found);
    }
    // Indexes count the top-level rows: the group is 0 and this row 1, the row inside the group
    // having no index here. An index past the end gives null.
    EXPECT_EQ(grid_.GetProperty(1)->GetName(), L"乙");
    EXPECT_EQ(grid_.GetProperty(2), nullptr);

    // Removing the selected row while it is edited ends the edit unsaved.
    Click(ValuePoint(*inner));
    ASSERT_NE(InPlace(), nullptr);
    // DeleteProperty takes the pointer by reference and sets it to null. It gets a copy here, so
    // inner keeps its old value and must not be used after the call.
    CMFCPropertyGridProperty* doomed = inner;
    EXPECT_TRUE(grid_.DeleteProperty(doomed));
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(grid_.GetCurSel(), nullptr);
    EXPECT_EQ(InPlace(), nullptr);
    // The group stays in the grid, now empty, which is why it may still be asked.
    EXPECT_EQ(group->GetSubItemsCount(), 0);
    EXPECT_TRUE(host_.notices.empty());
}

} // namespace

namespace {

TEST_F(PropertyGridTest, AGridDestroyedWhileEditingLeavesNothingBehind) {
    // A grid of its own on the heap, so the test can destroy it at a chosen moment while the host
    // lives on to receive any late notice.
    auto grid = std::make_unique<CMFCPropertyGridCtrl>();
    ASSERT_TRUE(grid->Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 300, 200}, &host_, 7));
    auto* colour = new CMFCPropertyGridColorProperty(L"颜色", RGB(1, 2, 3));
    auto* text = new CMFCPropertyGridProperty(L"名称", COleVariant(L"甲"));
    grid->AddProperty(colour);
    grid->AddProperty(text);
    // Called directly, as the chooser is all that is wanted here and no mouse position matters.
    colour->OnClickButton(CPoint());
    HWND chooser = colour->GetChooserWindow();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(grid->EditItem(text));
    // The edit takes the focus when it starts, so this is its handle. It is kept because the grid
    // cannot be asked once it is gone.
    HWND edit = ::GetFocus();
    ASSERT_NE(edit, nullptr);
    grid.reset();
    // Runs what is still queued after the grid's end, so that a message left for one of the dead
    // windows would show up here.
    Pump();
    EXPECT_FALSE(::IsWindow(edit));
    EXPECT_FALSE(::IsWindow(chooser));
    EXPECT_TRUE(host_.notices.empty());
}

} // namespace

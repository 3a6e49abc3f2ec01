// The toolbar: buttons from a toolbar resource (and refusing malformed ones), clicks that
// send commands to the owner, update handlers that disable and check buttons at idle time,
// button kinds of a program's own, and the room the bar asks for.

#include "platform/afx/tests/afx_fixture.h"
#include "platform/afx/tool_bar_resource.h"

using namespace afxtest;

namespace {

// Runs CMFCToolBar against a live owner window that records the commands it receives. The tests
// for that setup share one fixture: it creates the owner, then the bar as its child, and a test
// fills the bar, lays it out, injects mouse or key input and pumps messages before it reads the
// log or the button styles. Layout has to follow changes to the buttons, because clicks are aimed
// at item rectangles. Two tests stand apart: the resource parser is fed raw bytes without a
// window, and the last one routes commands through a real frame instead of the owner.
enum : UINT { kMembers = 32801, kPrint = 261, kExport = 262, kUndo = 263, kPrinter = 255, kCopies = 260 };

// Stands in for the form that owns the bar. Each command handler appends its id to one list, so a
// test can check which commands ran, how often and in what order.
class BarOwner : public CWnd {
public:
    std::vector<UINT> commands;
    BOOL printEnabled = TRUE;
    // Handed to SetCheck as it is, so 0 clears the check mark and 1 sets it.
    int membersChecked = 0;
    void OnMembers() { commands.push_back(kMembers); }
    void OnPrint() { commands.push_back(kPrint); }
    void OnPrinter() { commands.push_back(kPrinter); }
    void OnUpdateMembers(CCmdUI* ui) { ui->SetCheck(membersChecked); }
    void OnUpdatePrint(CCmdUI* ui) { ui->Enable(printEnabled); }
    DECLARE_MESSAGE_MAP()
};

// The gaps in this map matter to the tests. kUndo and kCopies have no entry, so an idle update
// disables them; kPrinter has a command handler but no update handler, and that is enough to keep
// its box enabled.
BEGIN_MESSAGE_MAP(BarOwner, CWnd)
    ON_COMMAND(kMembers, &BarOwner::OnMembers)
    ON_COMMAND(kPrint, &BarOwner::OnPrint)
    ON_COMMAND(kPrinter, &BarOwner::OnPrinter)
    ON_UPDATE_COMMAND_UI(kMembers, &BarOwner::OnUpdateMembers)
    ON_UPDATE_COMMAND_UI(kPrint, &BarOwner::OnUpdatePrint)
END_MESSAGE_MAP()

// A button that takes its clicks itself unless told to pass them on, as a check button does.
class FlipButton : public CMFCToolBarButton {
    DECLARE_DYNCREATE(FlipButton)
public:
    // The runtime class needs this constructor: the bar makes an empty button through it and then
    // fills it with CopyFrom.
    FlipButton() = default;
    FlipButton(UINT id, const wchar_t* text) : CMFCToolBarButton(id, -1, text) {}
    // The base part is copied first, then the state of this kind. The cast guards against a source
    // of another kind, which leaves flipped unchanged.
    void CopyFrom(const CMFCToolBarButton& src) override {
        CMFCToolBarButton::CopyFrom(src);
        if (const auto* flip = dynamic_cast<const FlipButton*>(&src)) flipped = flip->flipped;
    }
    // The return value says whether the click is used up. With the id -1 it is TRUE and no command
    // follows; with a real id such as kMembers it is FALSE, so the state flips and the bar still
    // sends the command.
    BOOL OnClick(CWnd*, BOOL) override {
        flipped = !flipped;
        return m_nID == static_cast<UINT>(-1);
    }
    bool flipped = false;
};
IMPLEMENT_DYNCREATE(FlipButton, CMFCToolBarButton)

// A kind the framework cannot make by itself.
class FixedButton : public CMFCToolBarButton {
    // DECLARE_DYNAMIC gives the class run-time type information but no way to create an object
    // from it. The bar therefore cannot copy such a button, although the constructor is public.
    DECLARE_DYNAMIC(FixedButton)
public:
    FixedButton() : CMFCToolBarButton(kUndo, -1, L"撤销") {}
};
IMPLEMENT_DYNAMIC(FixedButton, CMFCToolBarButton)

class ToolBarTest : public AfxTest {
protected:
    // The owner must exist before the bar, which is created as its child. The owner is no frame,
    // so routing through a frame is turned off and commands go straight to it. Gripper and borders
    // are removed, which leaves the buttons alone to decide the room the bar asks for.
    void SetUp() override {
        AfxTest::SetUp();
        ASSERT_TRUE(owner_.CreateEx(0, AfxRegisterWndClass(0), L"toolbar owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                    600, 300, nullptr, nullptr));
        ASSERT_TRUE(bar_.CreateEx(&owner_, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY));
        bar_.SetPaneStyle(bar_.GetPaneStyle() & ~(CBRS_GRIPPER | CBRS_SIZE_DYNAMIC | CBRS_BORDER_ANY));
        bar_.SetOwner(&owner_);
        bar_.SetRouteCommandsViaFrame(FALSE);
        Place();
    }
    // Destroying the owner takes the bar's window with it. The check covers a SetUp that failed
    // before the owner was created, and the pump handles what the destruction left in the queue.
    void TearDown() override {
        if (owner_.GetSafeHwnd()) owner_.DestroyWindow();
        Pump();
    }
    // As a pane lays it out: the full width at the height the bar asks for.
    void Place() {
        // Not stretched and horizontal, so the height is that of a row. Tests call Place again
        // after adding buttons, so that the item rectangles they click match the new contents.
        const SIZE size = bar_.CalcFixedLayout(FALSE, TRUE);
        RECT client{};
        owner_.GetClientRect(&client);
        bar_.MoveWindow(0, 0, client.right, size.cy);
        Pump();
    }
    // Item rectangles are in the bar's client coordinates while injected input takes screen
    // coordinates, hence the conversion. Nothing is handled until Pump, so a caller sees the whole
    // click done on return.
    void ClickButton(int index) {
        RECT r{};
        bar_.GetItemRect(index, &r);
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ::ClientToScreen(bar_.GetSafeHwnd(), &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        Pump();
    }
    // The TRUE asks for commands without a handler to be disabled. It is sent, not posted, so the
    // new styles can be read at once.
    void IdleUpdate() { bar_.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0); }

    BarOwner owner_;
    CMFCToolBar bar_;
};

// The valid cases show the layout: four little-endian 16-bit words (version, picture width,
// picture height, item count), then one word per item. In the first case 8 header bytes and 3
// items of 2 bytes make 14; 0x21, 0x80 reads as 0x8021 = 32801, the word 0 is a separator, and 5,
// 1 reads as 0x0105 = 261. The length must match the count exactly, with neither missing nor spare
// bytes.
TEST(ToolBarResource, MalformedBlocksAreRefused) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        bool valid;
    } cases[] = {
        {"two buttons and a separator", {1, 0, 16, 0, 15, 0, 3, 0, 0x21, 0x80, 0, 0, 5, 1}, true},
        {"no items", {1, 0, 16, 0, 16, 0, 0, 0}, true},
        {"empty", {}, false},
        {"header cut short", {1, 0, 16, 0, 16, 0, 1}, false},
        {"items cut short", {1, 0, 16, 0, 16, 0, 2, 0, 1, 0}, false},
        {"bytes past the items", {1, 0, 16, 0, 16, 0, 1, 0, 1, 0, 9}, false},
        {"another version", {2, 0, 16, 0, 16, 0, 0, 0}, false},
        {"zero-wide pictures", {1, 0, 0, 0, 16, 0, 0, 0}, false},
        {"pictures too tall", {1, 0, 16, 0, 0x01, 0x10, 0, 0}, false},
        {"a count beyond reason", {1, 0, 16, 0, 16, 0, 0xFF, 0xFF}, false},
    };
    for (const Case& c : cases) {
        // An empty vector may return a non-null data pointer, so the null is passed explicitly to
        // cover a null block of length 0.
        const auto parsed = afx::ParseToolBarResource(c.bytes.empty() ? nullptr : c.bytes.data(), c.bytes.size());
        EXPECT_EQ(parsed.has_value(), c.valid) << c.what;
    }
    const std::vector<unsigned char> good = cases[0].bytes;
    const auto parsed = afx::ParseToolBarResource(good.data(), good.size());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->imageWidth, 16);
    EXPECT_EQ(parsed->imageHeight, 15);
    EXPECT_EQ(parsed->items, (std::vector<UINT>{32801, 0, 261}));
}

TEST_F(ToolBarTest, LoadsButtonsAndPicturesFromItsResource) {
    ASSERT_TRUE(bar_.LoadToolBar(325, 0, 0, TRUE));
    ASSERT_EQ(bar_.GetCount(), 3);
    EXPECT_EQ(bar_.GetItemID(0), kMembers);
    EXPECT_TRUE(bar_.GetButtonStyle(1) & TBBS_SEPARATOR);
    EXPECT_EQ(bar_.GetItemID(2), kPrint);
    // Pictures are counted over real buttons only: the first button has picture 0, the separator
    // none, and print at index 2 gets picture 1. The strip holds three pictures, one more than
    // these buttons use.
    EXPECT_EQ(bar_.GetButton(2)->GetImage(), 1) << "separators take no picture";
    EXPECT_EQ(bar_.GetImages()->GetCount(), 3);
    EXPECT_EQ(bar_.GetImageSize().cx, 16);
    EXPECT_TRUE(bar_.IsLocked());
    EXPECT_EQ(bar_.CommandToIndex(kPrint), 2);
    EXPECT_EQ(bar_.CommandToIndex(kUndo), -1);

    // The second picture (green) is drawn in the print button.
    Place();
    ::UpdateWindow(bar_.GetSafeHwnd());
    RECT r{};
    bar_.GetItemRect(2, &r);
    HDC dc = ::GetDC(bar_.GetSafeHwnd());
    // Reads the drawn pixels back from the bar's window. The centre has to show the picture's own
    // colour, while near the corner the strip's magenta key colour must not come through.
    const COLORREF middle = ::GetPixel(dc, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    const COLORREF corner = ::GetPixel(dc, r.left + 1, r.top + 1);
    ::ReleaseDC(bar_.GetSafeHwnd(), dc);
    EXPECT_EQ(middle, RGB(0, 160, 0));
    EXPECT_NE(corner, RGB(255, 0, 255)) << "the strip's background is transparent";
}

TEST_F(ToolBarTest, AMalformedOrMissingResourceLeavesTheBarAsItWas) {
    // A button is put in first so that a failed load can be told from one that empties the bar
    // before it notices the failure.
    bar_.InsertButton(CMFCToolBarButton(kExport, -1, L"导出Excel"));
    for (UINT id : {326u, 999u}) {
        EXPECT_FALSE(bar_.LoadToolBar(id)) << id;
        ASSERT_EQ(bar_.GetCount(), 1) << id;
        EXPECT_EQ(bar_.GetItemID(0), kExport);
    }
}

TEST_F(ToolBarTest, AClickSendsTheCommandToTheOwner) {
    ASSERT_TRUE(bar_.LoadToolBar(325));
    Place();
    ClickButton(0);
    ClickButton(1); // the separator
    ClickButton(2);
    EXPECT_EQ(owner_.commands, (std::vector<UINT>{kMembers, kPrint}));

    // A press that leaves the button before the release is no click.
    RECT r{};
    bar_.GetItemRect(0, &r);
    // Both points are computed in client coordinates before conversion. 200 pixels down is well
    // below the single row of buttons, so the release happens off the bar.
    POINT down{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    POINT away{down.x, down.y + 200};
    ::ClientToScreen(bar_.GetSafeHwnd(), &down);
    ::ClientToScreen(bar_.GetSafeHwnd(), &away);
    PlatformInjectMouseMove(down.x, down.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Pump(); // the press captures the mouse before it moves on
    PlatformInjectMouseMove(away.x, away.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
    EXPECT_EQ(owner_.commands.size(), 2u);
    // The button must also come back up, not just stay silent; otherwise it would look held down
    // after the release.
    EXPECT_FALSE(bar_.GetButtonStyle(0) & TBBS_PRESSED);
}

TEST_F(ToolBarTest, UpdateHandlersDisableAndCheckButtonsAtIdleTime) {
    ASSERT_TRUE(bar_.LoadToolBar(325));
    // Becomes index 3, after members, separator and print. The owner has no handler for it, so
    // each step must find it disabled.
    bar_.InsertButton(CMFCToolBarButton(kUndo, -1, L"撤销"));
    Place();
    struct Step {
        BOOL printEnabled;
        int membersChecked;
    } steps[] = {{FALSE, 1}, {TRUE, 0}, {FALSE, 0}};
    // The steps change both states in both directions, which shows that an update also takes back
    // what an earlier one set. The log is cleared in each step, so the count belongs to that
    // step's click alone.
    for (const Step& s : steps) {
        owner_.printEnabled = s.printEnabled;
        owner_.membersChecked = s.membersChecked;
        IdleUpdate();
        EXPECT_EQ((bar_.GetButtonStyle(2) & TBBS_DISABLED) == 0, s.printEnabled != FALSE);
        EXPECT_EQ((bar_.GetButtonStyle(0) & TBBS_CHECKED) != 0, s.membersChecked != 0);
        EXPECT_TRUE(bar_.GetButtonStyle(3) & TBBS_DISABLED) << "no handler: disabled";
        owner_.commands.clear();
        ClickButton(2);
        EXPECT_EQ(owner_.commands.size(), s.printEnabled ? 1u : 0u) << "a disabled button sends nothing";
    }
}

TEST_F(ToolBarTest, ButtonsAreReplacedAndInsertedAsCopies) {
    ASSERT_TRUE(bar_.LoadToolBar(325));
    // The form's way: the resource's button becomes print, then export, a separator, undo.
    EXPECT_EQ(bar_.ReplaceButton(kMembers, CMFCToolBarButton(kPrint, 1, L"打印")), 1);
    // No button with this id is on the bar yet, so nothing is replaced and the count is 0. The bar
    // now holds print, separator, print, and the next three insertions get indexes 3, 4 and 5.
    EXPECT_EQ(bar_.ReplaceButton(kExport, CMFCToolBarButton(kPrint, 1, L"打印")), 0);
    bar_.InsertButton(CMFCToolBarButton(kExport, 2, L"导出Excel文件"));
    bar_.InsertSeparator();
    EXPECT_EQ(bar_.InsertButton(CMFCToolBarButton(kUndo, 10, L"撤销")), 5);
    ASSERT_EQ(bar_.GetCount(), 6);
    EXPECT_EQ(bar_.GetItemID(0), kPrint);
    EXPECT_EQ(bar_.GetButtonText(0), L"打印");
    EXPECT_EQ(bar_.GetButton(0)->GetParentWnd(), &bar_);

    // Kinds of the program's own: made through their runtime class; one that cannot be made
    // is refused.
    FlipButton flip(static_cast<UINT>(-1), L"打印封面");
    flip.flipped = true;
    const int at = bar_.InsertButton(flip);
    ASSERT_EQ(at, 6);
    auto* kept = dynamic_cast<FlipButton*>(bar_.GetButton(at));
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->flipped) << "copied with CopyFrom";
    // The refused button takes no index, so the next insertion lands at 7, directly after the one
    // at 6. That one is passed as a pointer: the bar keeps the object itself and the test does not
    // delete it.
    EXPECT_EQ(bar_.InsertButton(FixedButton()), -1);
    EXPECT_EQ(bar_.InsertButton(new FlipButton(kMembers, L"构件")), 7);

    Place();
    owner_.commands.clear();
    ClickButton(at);
    // It was copied as true, so a single click brings it back to false. Its id is -1, so the click
    // adds nothing to the log, which ends up holding only the command of button 7.
    EXPECT_FALSE(kept->flipped);
    ClickButton(7); // takes the click and still sends its command
    EXPECT_EQ(owner_.commands, (std::vector<UINT>{kMembers}));
    EXPECT_TRUE(bar_.RemoveButton(0));
    EXPECT_FALSE(bar_.RemoveButton(40));
    bar_.RemoveAllButtons();
    EXPECT_EQ(bar_.GetCount(), 0);
}

TEST_F(ToolBarTest, ComboAndEditBoxesLiveOnTheBar) {
    ASSERT_TRUE(bar_.LoadToolBar(325));
    CMFCToolBarComboBoxButton printers(kPrinter, -1, CBS_DROPDOWNLIST, 200);
    for (const wchar_t* item : {L"写入料表", L"打印到文件", L"PDF"}) printers.AddItem(item);
    EXPECT_TRUE(printers.SelectItem(1));
    // Three entries have the indexes 0 to 2, so 3 is refused and the selection stays at 1, as the
    // copy on the bar shows below.
    EXPECT_FALSE(printers.SelectItem(3));
    const int comboAt = bar_.InsertButton(printers);
    CMFCToolBarEditBoxButton copies(kCopies, -1, ES_AUTOHSCROLL, 34);
    copies.SetContents(L"1");
    const int editAt = bar_.InsertButton(copies);
    Place();

    auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(bar_.GetButton(comboAt));
    auto* edit = dynamic_cast<CMFCToolBarEditBoxButton*>(bar_.GetButton(editAt));
    ASSERT_TRUE(combo && edit);
    EXPECT_EQ(combo->GetCount(), 3) << "copied with its entries";
    EXPECT_STREQ(combo->GetText(), L"打印到文件");
    HWND box = combo->GetHwnd();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(::GetParent(box), bar_.GetSafeHwnd());
    EXPECT_TRUE(::IsWindowVisible(box));
    EXPECT_EQ(::SendMessageW(box, CB_GETCURSEL, 0, 0), 1);
    RECT item{}, placed{};
    bar_.GetItemRect(comboAt, &item);
    ::GetWindowRect(box, &placed);
    ::MapWindowPoints(nullptr, bar_.GetSafeHwnd(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(item.right - item.left, 200);
    EXPECT_GE(placed.left, item.left);
    EXPECT_LE(placed.right, item.right);

    // Choosing another entry sends the box's command.
    ::SetFocus(box);
    PlatformInjectKey(VK_DOWN, TRUE, 0, 0);
    PlatformInjectKey(VK_DOWN, FALSE, 0, 0);
    Pump();
    // The down key moves the selection from 1 to 2, and the log must hold exactly one command for
    // that change.
    EXPECT_EQ(combo->GetCurSel(), 2);
    EXPECT_STREQ(combo->GetItem(), L"PDF");
    EXPECT_EQ(owner_.commands, (std::vector<UINT>{kPrinter}));

    // Typed copies are read back.
    HWND field = edit->GetHwnd();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(edit->GetContents(), L"1");
    ::SetFocus(field);
    ::SendMessageW(field, EM_SETSEL, 0, -1);
    // The selection set just before covers the whole text, so the typed 3 replaces the 1 instead
    // of being added to it.
    PlatformInjectChar(L'3', 0);
    Pump();
    EXPECT_EQ(edit->GetContents(), L"3");

    // A box whose command has a handler stays enabled; one without is disabled.
    IdleUpdate();
    EXPECT_TRUE(::IsWindowEnabled(box));
    // This update comes after the typing on purpose of order: kCopies has no handler, and once
    // disabled the field could no longer take keyboard input.
    EXPECT_FALSE(::IsWindowEnabled(field));

    // The boxes go with the button.
    EXPECT_TRUE(bar_.RemoveButton(comboAt));
    // Only the window handle is checked here; the combo pointer must not be used once its button
    // has been removed.
    EXPECT_FALSE(::IsWindow(box));
}

TEST_F(ToolBarTest, AButtonTheMouseRestsOnShowsItsTip) {
    ASSERT_TRUE(bar_.LoadToolBar(325));
    bar_.InsertButton(CMFCToolBarButton(32870, -1, L"复制表"));
    Place();
    // Several tooltip windows can exist, some hidden, so the first match is not enough. The walk
    // goes on through all windows below it, which may be of other classes, so class and visibility
    // are tested for each.
    const auto visibleTip = [&]() -> HWND {
        for (HWND w = ::FindWindowW(TOOLTIPS_CLASSW, nullptr); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
            wchar_t cls[32] = L"";
            ::GetClassNameW(w, cls, 32);
            if (std::wstring(cls) == TOOLTIPS_CLASSW && ::IsWindowVisible(w)) return w;
        }
        return nullptr;
    };
    // Returns as soon as a tip shows, so the rounds are only an upper limit: 150 rounds allow
    // about 3 seconds for a tip that should appear, 50 rounds about 1 second for one that should
    // not.
    const auto hover = [&](int index, int rounds) {
        RECT r{};
        bar_.GetItemRect(index, &r);
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ::ClientToScreen(bar_.GetSafeHwnd(), &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        Pump();
        // The tip waits for the mouse to rest: rounds of 20 ms at most.
        for (int i = 0; i < rounds && !visibleTip(); ++i) {
            ::Sleep(20);
            Pump();
        }
        return visibleTip();
    };
    HWND tip = hover(3, 150);
    ASSERT_NE(tip, nullptr) << "the caption is the tip of a command without a string";
    RECT button{}, placed{};
    bar_.GetItemRect(3, &button);
    ::MapWindowPoints(bar_.GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&button), 2);
    ::GetWindowRect(tip, &placed);
    EXPECT_GE(placed.top, button.bottom) << "under the button";

    // A press hides it; without CBRS_TOOLTIPS no tip shows.
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
    EXPECT_EQ(visibleTip(), nullptr);
    bar_.SetPaneStyle(bar_.GetPaneStyle() & ~CBRS_TOOLTIPS);
    // Hovers over another button than before, so the mouse enters it afresh and a tip would have
    // had its chance to show.
    EXPECT_EQ(hover(0, 50), nullptr) << "a second is twice the pause";
}

TEST_F(ToolBarTest, TheBarAsksForOneRowOfItsButtons) {
    ASSERT_TRUE(bar_.LoadToolBar(325));
    const SIZE pictures = bar_.CalcFixedLayout(FALSE, TRUE);
    EXPECT_GE(pictures.cy, bar_.GetButtonSize().cy);
    // The margin of less than 10 pixels above the button height leaves no room for a second row.
    EXPECT_LT(pictures.cy, bar_.GetButtonSize().cy + 10);
    // Text buttons widen the row, not the height.
    bar_.InsertButton(CMFCToolBarButton(32870, -1, L"复制表"));
    const SIZE wider = bar_.CalcFixedLayout(FALSE, TRUE);
    EXPECT_GT(wider.cx, pictures.cx + 20);
    EXPECT_EQ(wider.cy, pictures.cy);
    // A picture button that also shows its caption, as the print forms' first button does.
    ASSERT_TRUE(bar_.SetToolBarBtnText(0, L"构件"));
    EXPECT_GT(bar_.CalcFixedLayout(FALSE, TRUE).cx, wider.cx + 10);
    EXPECT_FALSE(bar_.SetToolBarBtnText(1, L"x")) << "a separator has no caption";
    // Stretched, it takes its parent's width.
    RECT client{};
    owner_.GetClientRect(&client);
    // The first argument asks for stretching. The width then comes from the parent's client area,
    // no longer from the buttons.
    EXPECT_EQ(bar_.CalcFixedLayout(TRUE, TRUE).cx, client.right);
    // Buttons lie side by side in the order given.
    Place();
    RECT a{}, b{};
    bar_.GetItemRect(2, &a);
    bar_.GetItemRect(3, &b);
    EXPECT_EQ(a.right, b.left);
}

} // namespace

namespace {

// A toolbar along a frame's top whose commands go through the frame: the view, the document,
// the frame and the application answer them in that order, and the frame's idle update
// reaches the toolbar.
class ToolBarInFrame : public AfxTest {};

// Unlike the fixture above, the bar keeps its default routing and gets no separate owner, so
// commands and updates travel through the frame's chain of targets.
TEST_F(ToolBarInFrame, CommandsAndUpdatesGoThroughTheFrame) {
    TestApp app;
    ASSERT_NE(app.StartNew(), nullptr);
    CFrameWnd* frame = app.Frame();
    ::MoveWindow(frame->GetSafeHwnd(), 0, 0, 700, 400, TRUE);
    CMFCToolBar bar;
    ASSERT_TRUE(bar.Create(frame));
    const UINT ids[] = {kAllFour, kNoView, kDisabledInView, kChecked, kNobody};
    for (UINT id : ids) bar.InsertButton(CMFCToolBarButton(id, -1, L"命令"));
    // The bar is placed by hand here and then raised to the top, so that the frame's view cannot
    // cover it and catch the clicks.
    bar.MoveWindow(0, 0, 700, bar.CalcFixedLayout(FALSE, TRUE).cy);
    ::SetWindowPos(bar.GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Pump();

    frame->OnUpdateCmdUI(); // what the application's idle time does
    struct Expect {
        UINT id;
        bool disabled, checked;
        std::vector<std::string> calls; // after a click
    } expects[] = {
        {kAllFour, false, false, {"view"}},
        {kNoView, false, false, {"document"}},
        {kDisabledInView, true, false, {}},
        {kChecked, true, true, {}}, // checked, and disabled: nobody runs it
        {kNobody, true, false, {}},
    };
    for (const Expect& e : expects) {
        // The index is looked up by command and checked before use, since a missing command gives
        // -1, which is no valid item.
        const int index = bar.CommandToIndex(e.id);
        ASSERT_GE(index, 0);
        EXPECT_EQ((bar.GetButtonStyle(index) & TBBS_DISABLED) != 0, e.disabled) << e.id;
        EXPECT_EQ((bar.GetButtonStyle(index) & TBBS_CHECKED) != 0, e.checked) << e.id;
        Calls().clear();
        RECT r{};
        bar.GetItemRect(index, &r);
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ::ClientToScreen(bar.GetSafeHwnd(), &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        Pump();
        EXPECT_EQ(Calls(), e.calls) << e.id;
    }
    // The bar is a local object whose window is a child of the frame, so it is destroyed
    // explicitly before the frame closes.
    bar.DestroyWindow();
    app.CloseMainWindow();
}

} // namespace
